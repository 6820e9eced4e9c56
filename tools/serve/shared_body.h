#pragma once
// An answer's body that is a part of bytes shared with other answers: a file of the site is
// held once in memory however many connections are sending it, however slowly they read.
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace pelunix::serve {

struct SharedBody {
  struct value_type {
    std::shared_ptr<const std::string> bytes;
    std::size_t offset = 0, length = 0;  // the part of `bytes` that goes out

    value_type() = default;
    explicit value_type(std::string text)
        : bytes(std::make_shared<const std::string>(std::move(text))), length(bytes->size()) {}
    value_type(std::shared_ptr<const std::string> all, std::size_t from, std::size_t n)
        : bytes(std::move(all)), offset(from), length(n) {}
  };

  static std::uint64_t size(const value_type& body) { return body.length; }

  class writer {
   public:
    using const_buffers_type = boost::asio::const_buffer;
    template <bool isRequest, class Fields>
    writer(const boost::beast::http::header<isRequest, Fields>&, const value_type& body)
        : body_(body) {}
    void init(boost::system::error_code& ec) { ec = {}; }
    boost::optional<std::pair<const_buffers_type, bool>> get(boost::system::error_code& ec) {
      ec = {};
      if (sent_ || body_.length == 0) return boost::none;
      sent_ = true;
      return std::make_pair(const_buffers_type(body_.bytes->data() + body_.offset, body_.length),
                            false);
    }

   private:
    const value_type& body_;
    bool sent_ = false;
  };
};

}  // namespace pelunix::serve

/*
 * Accepts connections and runs each one as a chain of asynchronous steps: handshake if TLS, head,
 * body, answer, then the next request or the close. HttpServer owns the io_context, the acceptor
 * and the limits; each Session owns its stream, buffer, parser and pending answer, and asks the
 * shared SiteAnswers what to reply. listen must succeed before run, which starts the accept loop
 * and lends the calling thread to the io_context. Deadlines are set on the lowest TCP layer, and
 * one that passes ends the step in progress with an error.
 */
#include "http_server.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "feedback_endpoint.h"
#include "site_answers.h"

namespace pelunix::serve {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using error_code = beast::error_code;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// The most a connection's buffer holds: a whole head at its limits, and a read's worth more.
constexpr std::size_t kBufferLimit = 64 * 1024;

// The end of a connection that is no fault of its own making: the peer left, or a deadline
// passed.
bool gone(const error_code& ec) {
  // The last test takes in every error from outside Beast's HTTP category, so what remains false
  // is a parse error, which the callers answer with 400.
  return ec == beast::error::timeout || ec == http::error::end_of_stream ||
         ec == http::error::partial_message || ec == net::error::eof ||
         ec == net::error::operation_aborted || ec == net::error::connection_reset ||
         ec == net::error::broken_pipe || ec == ssl::error::stream_truncated ||
         ec.category() != http::make_error_code(http::error::bad_target).category();
}

// One connection. Each handler holds a shared_ptr to the session, which lives as long as a step is
// pending and is destroyed once a handler starts no other. The socket comes with a strand as its
// executor, so handlers of one session do not overlap and the members need no lock.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

 public:
  // `args` build the stream: the socket alone for plain HTTP, the socket and the TLS context for
  // HTTPS.
  template <class... Args>
  Session(const SiteAnswers& answers, const ConnectionLimits& limits, std::string address,
          Args&&... args)
      : stream_(std::forward<Args>(args)...),
        answers_(answers),
        limits_(limits),
        address_(std::move(address)),
        buffer_(kBufferLimit) {}

  void start() {
    // The first request counts from the moment the connection was taken, handshake and all.
    lowest().expires_after(limits_.request);
    if constexpr (kTls) {
      stream_.async_handshake(ssl::stream_base::server,
                              [self = this->shared_from_this()](const error_code& ec) {
                                if (ec) return self->closeNow();
                                self->readHead();
                              });
    } else {
      // Moves the first read onto the connection's strand, as the accept handler does not run
      // there.
      net::dispatch(stream_.get_executor(),
                    [self = this->shared_from_this()] { self->readHead(); });
    }
  }

 private:
  beast::tcp_stream& lowest() { return beast::get_lowest_layer(stream_); }

  // A kept connection waits `idle` for the next request to begin; from its first byte the
  // request has its own deadline.
  void awaitNext() {
    // Bytes left over from the last read are the start of a pipelined request. Waiting for the
    // socket here could stall, since the client may have nothing more to send.
    if (buffer_.size() > 0) {
      lowest().expires_after(limits_.request);
      return readHead();
    }
    lowest().expires_after(limits_.idle);
    stream_.async_read_some(buffer_.prepare(4096),
                            [self = this->shared_from_this()](const error_code& ec, std::size_t n) {
                              if (ec) return self->closeNow();
                              self->buffer_.commit(n);
                              self->lowest().expires_after(self->limits_.request);
                              self->readHead();
                            });
  }

  void readHead() {
    // A parser serves one message only, so each request gets a new one; the buffer stays, with
    // whatever was read ahead.
    parser_.emplace();
    parser_->header_limit(
        static_cast<std::uint32_t>(limits_.requestLineBytes + limits_.headerBytes + 4));
    parser_->body_limit(kMaxReportBytes);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](const error_code& ec, std::size_t) { self->onHead(ec); });
  }

  void onHead(const error_code& ec) {
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
      return refuse(headTooLong());
    if (ec == http::error::body_limit)  // a Content-Length past it
      return refuse(http::status::payload_too_large, "Report too long\n");
    if (ec) return gone(ec) ? closeNow() : refuse(http::status::bad_request, "Bad request\n");
    // The parser's limit covers line and headers together, so a head that passed it can still
    // break one of the separate limits.
    if (const auto status = headOverLimits()) return refuse(*status, "Request head too long\n");
    const auto& head = parser_->get();
    // An early answer goes out before any "100 Continue", so a client that waits for it is spared
    // sending the body. It also closes the connection, because an unread body would otherwise be
    // taken for the next request.
    if (auto early = answers_.beforeBody(head.base())) return refuse(std::move(*early));
    if (parser_->is_done()) return onBody({});
    if (beast::iequals(head[http::field::expect], "100-continue")) {
      // async_write keeps only a reference to the message, so the handler shares ownership of it
      // until the write ends.
      auto go = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                   head.version());
      return http::async_write(
          stream_, *go, [self = this->shared_from_this(), go](const error_code& e, std::size_t) {
            if (e) return self->closeNow();
            self->readBody();
          });
    }
    readBody();
  }

  void readBody() {
    http::async_read(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](const error_code& ec, std::size_t) { self->onBody(ec); });
  }

  void onBody(const error_code& ec) {
    if (ec == http::error::body_limit)
      return refuse(http::status::payload_too_large, "Report too long\n");
    if (ec) return gone(ec) ? closeNow() : refuse(http::status::bad_request, "Bad request\n");
    Request req = parser_->release();
    parser_.reset();
    // With a limit of 100, the 99th request is still kept (99 < 100) and the 100th is answered and
    // closed.
    const bool keep = req.keep_alive() && ++served_ < limits_.requestsPerConnection;
    send(answers_.answer(req, address_), keep);
  }

  // 414 when the first line alone is past its limit, 431 when the headers are.
  http::status headTooLong() const {
    // Works on the raw bytes, as there is no complete head to ask. No newline yet, or one beyond
    // the limit, blames the first line; the newline itself counts, hence `eol + 1`.
    const auto data = buffer_.cdata();
    const std::string_view seen(static_cast<const char*>(data.data()), data.size());
    const std::size_t eol = seen.find('\n');
    return eol == std::string_view::npos || eol + 1 > limits_.requestLineBytes
               ? http::status::uri_too_long
               : http::status::request_header_fields_too_large;
  }

  std::optional<http::status> headOverLimits() const {
    const auto& head = parser_->get();
    const std::size_t line = head.method_string().size() + head.target().size() + 11;
    if (line > limits_.requestLineBytes) return http::status::uri_too_long;
    std::size_t lines = 0, bytes = 0;
    for (const auto& f : head) {
      ++lines;
      // The 4 stands for colon, space and the two line-end bytes: "Host: a" counts 4 + 1 + 4 = 9.
      bytes += f.name_string().size() + f.value().size() + 4;
    }
    if (lines > limits_.headerLines || bytes > limits_.headerBytes)
      return http::status::request_header_fields_too_large;
    return std::nullopt;
  }

  // An empty `text` becomes the standard reason phrase of the status. Every refusal closes the
  // connection afterwards.
  void refuse(http::status status, std::string_view text = {}) {
    refuse(textAnswer(
        11, status,
        text.empty() ? std::string(http::obsolete_reason(status)) + "\n" : std::string(text)));
  }
  void refuse(Answer res) { send(std::move(res), false); }

  void send(Answer res, bool keep) {
    res.keep_alive(keep);
    // The answer must stay in place until the write completes, so it lives in the session and not
    // on the stack. The handler empties the slot at once, so an idle connection does not hold on
    // to its last answer.
    answer_.emplace(std::move(res));
    lowest().expires_after(limits_.answer);
    http::async_write(stream_, *answer_,
                      [self = this->shared_from_this(), keep](const error_code& ec, std::size_t) {
                        self->answer_.reset();
                        if (ec) return self->closeNow();
                        if (keep) return self->awaitNext();
                        self->closeGently();
                      });
  }

  // The answer has gone out, but the client may still be sending (a body left unread, more
  // pipelined requests): closing at once would reset the connection and could throw the
  // answer away. Say that nothing more comes and let what is on its way arrive, briefly.
  void closeGently() {
    // Set once for the whole close: drain does not renew it, so a client that never stops sending
    // is still cut off.
    lowest().expires_after(limits_.linger);
    if constexpr (kTls) {
      stream_.async_shutdown(
          [self = this->shared_from_this()](const error_code&) { self->closeNow(); });
    } else {
      error_code ignored;
      lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
      drain();
    }
  }
  void drain() {
    // The buffer may be close to kBufferLimit, and prepare throws when it would pass it. What
    // drain reads is never committed, so the buffer stays empty from here on.
    buffer_.consume(buffer_.size());
    lowest().async_read_some(buffer_.prepare(4096),
                             [self = this->shared_from_this()](const error_code& ec, std::size_t) {
                               if (ec) return self->closeNow();
                               self->drain();
                             });
  }

  // Errors are ignored because the peer may already be gone. No new step is started, so the
  // session ends with the handler that called this.
  void closeNow() {
    error_code ignored;
    lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
    lowest().close();
  }

  Stream stream_;
  const SiteAnswers& answers_;
  // Refers to the HttpServer's own copy, which is declared before its io_context and so outlives
  // the sessions held by pending handlers.
  const ConnectionLimits& limits_;
  std::string address_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<Answer> answer_;
  std::size_t served_ = 0;
};

}  // namespace

HttpServer::HttpServer(const SiteAnswers& answers, ConnectionLimits limits, ssl::context* tls)
    : answers_(answers), limits_(limits), tls_(tls) {}

// Each step runs only if the one before it succeeded, so `error` tells of the first failure.
// `host` must be a numeric address, IPv4 or IPv6; names are not looked up.
bool HttpServer::listen(const std::string& host, int port, std::string& error) {
  error_code ec;
  const auto address = net::ip::make_address(host, ec);
  if (ec) {
    error = "not an address: " + host;
    return false;
  }
  const tcp::endpoint at(address, static_cast<unsigned short>(port));
  acceptor_.open(at.protocol(), ec);
  if (!ec) acceptor_.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) acceptor_.bind(at, ec);
  if (!ec) acceptor_.listen(net::socket_base::max_listen_connections, ec);
  if (ec) error = ec.message();
  return !ec;
}

void HttpServer::accept() {
  // Every connection gets its own strand, so different ones run in parallel. The handler calls
  // accept again on both paths; a path that did not would end the taking of connections.
  acceptor_.async_accept(net::make_strand(io_), [this](const error_code& ec, tcp::socket s) {
    if (ec) {
      // Out of file descriptors, most likely: try again in a moment rather than spin.
      auto wait = std::make_shared<net::steady_timer>(io_, std::chrono::milliseconds(50));
      // The handler holds the timer, as destroying it would cancel the wait.
      return wait->async_wait([this, wait](const error_code&) { accept(); });
    }
    error_code ignored;
    // The form with an error code does not throw when the peer has already left; an exception here
    // would escape from io_.run().
    std::string address = s.remote_endpoint(ignored).address().to_string();
    if (tls_)
      std::make_shared<Session<TlsStream>>(answers_, limits_, std::move(address), std::move(s),
                                           *tls_)
          ->start();
    else
      std::make_shared<Session<PlainStream>>(answers_, limits_, std::move(address), std::move(s))
          ->start();
    accept();
  });
}

void HttpServer::run() {
  net::signal_set stop(io_, SIGINT, SIGTERM);
  // stop makes run return in all threads without finishing the open connections, whose answers are
  // cut short.
  stop.async_wait([this](const error_code&, int) { io_.stop(); });
  accept();
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread is one of them: a limit of 4 starts 3 more.
  for (std::size_t i = 1; i < limits_.threads; ++i) threads.emplace_back([this] { io_.run(); });
  io_.run();
  for (auto& t : threads) t.join();
}

}  // namespace pelunix::serve

#pragma once
// What the server answers to one whole request, whatever carried it: the site's files (with
// their compressed copies and byte ranges), the certificate for phones, and the feedback form.
#include <boost/beast/http.hpp>
#include <optional>
#include <string>

#include "feedback_endpoint.h"
#include "shared_body.h"
#include "site_files.h"

namespace pelunix::serve {

namespace http = boost::beast::http;
using Request = http::request<http::string_body>;
using Answer = http::response<SharedBody>;

// A short plain-text answer.
Answer textAnswer(unsigned version, http::status status, std::string_view text);

class SiteAnswers {
 public:
  // `caFile`, when not empty, goes out at /pelunix-ca.crt for phones to trust.
  SiteAnswers(const SiteFolder& site, std::string caFile, FeedbackDesk& desk)
      : site_(site), caFile_(std::move(caFile)), desk_(desk) {}

  // An answer to give as soon as the head has arrived, before any body is read: a body the
  // server would refuse whatever it holds. None when the body is to be read.
  std::optional<Answer> beforeBody(const http::request_header<>& head) const;
  // The answer to a whole request from `address`, ready to go out (HEAD without its body).
  Answer answer(const Request& req, const std::string& address) const;

 private:
  Answer route(const Request& req, const std::string& address) const;
  Answer file(const Request& req, const std::string& path) const;
  Answer feedback(const Request& req, const std::string& address) const;
  const SiteFolder& site_;
  std::string caFile_;
  FeedbackDesk& desk_;
  mutable FileCache cache_;
};

}  // namespace pelunix::serve

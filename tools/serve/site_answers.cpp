/*
 * Turns a request into a ready answer in two steps: beforeBody judges the head alone, and answer
 * then handles the request once its body is there. Route checks the path first, then picks
 * feedback, the certificate or a file. A file's bytes come from the cache as a shared pointer, so
 * a whole file or a single range goes out without a copy. Each answer gets its length from
 * prepare_payload, which has to run after the body is set.
 */
#include "site_answers.h"

#include <fstream>
#include <iterator>

#include "request_rules.h"

namespace pelunix::serve {

namespace {

constexpr std::string_view kBoundary = "pelunix-byteranges";

// The compressed copies make-dist writes beside a file, best first.
constexpr std::pair<std::string_view, std::string_view> kCopies[] = {{"br", ".br"},
                                                                     {"gzip", ".gz"}};

// The service worker and the page are checked on every visit; the worker's cache holds
// the versioned files.
const char* cacheControl(const std::string& path) {
  const bool fresh = path == "/index.html" || path == "/sw.js" || path == "/manifest.webmanifest";
  return fresh ? "no-cache" : "public, max-age=3600";
}

// The query is left out of the comparison: "/feedback?x=1" matches. With no "?", find gives npos
// and substr keeps the whole target.
bool isFeedback(const http::request_header<>& head) {
  return head.target().substr(0, head.target().find('?')) == "/feedback";
}

// Both ends are inclusive: (0, 99, 1000) gives "bytes 0-99/1000", which is 100 bytes.
std::string contentRange(long long first, long long last, long long size) {
  return "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size);
}

// The answer with its length set.
Answer finished(Answer res) {
  res.prepare_payload();
  return res;
}

}  // namespace

Answer textAnswer(unsigned version, http::status status, std::string_view text) {
  Answer res{status, version};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.set("X-Content-Type-Options", "nosniff");
  res.body() = SharedBody::value_type(std::string(text));
  res.prepare_payload();
  return res;
}

// None does not mean the request is accepted: a POST to another path also passes here and gets its
// 405 from route.
std::optional<Answer> SiteAnswers::beforeBody(const http::request_header<>& head) const {
  if (head.method() != http::verb::post || !isFeedback(head)) return std::nullopt;
  const auto encoding = head[http::field::content_encoding];
  if (!isFormBody(head[http::field::content_type]) || !(encoding.empty() || encoding == "identity"))
    return textAnswer(head.version(), http::status::unsupported_media_type, kNotAForm);
  return std::nullopt;
}

Answer SiteAnswers::answer(const Request& req, const std::string& address) const {
  // Route has already set Content-Length from the full body, so cutting the body's length to 0
  // afterwards leaves that header as it was.
  Answer res = route(req, address);
  // A HEAD request gets the headers alone, its length as a GET would have it.
  if (req.method() == http::verb::head) res.body().length = 0;
  return res;
}

Answer SiteAnswers::route(const Request& req, const std::string& address) const {
  const std::optional<std::string> path = decodedPath(req.target());
  if (!path || hasControlCharacter(*path))
    return textAnswer(req.version(), http::status::bad_request, "Bad request\n");
  // Must come before the method check below, which turns away every other POST.
  if (req.method() == http::verb::post && *path == "/feedback") return feedback(req, address);
  if (req.method() != http::verb::get && req.method() != http::verb::head) {
    Answer res = textAnswer(req.version(), http::status::method_not_allowed, "Not allowed\n");
    res.set(http::field::allow, "GET, HEAD");
    return res;
  }
  if (*path == "/pelunix-ca.crt" && !caFile_.empty()) {
    std::ifstream in(caFile_, std::ios::binary);
    std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Answer res{http::status::ok, req.version()};
    res.set(http::field::content_type, "application/x-x509-ca-cert");
    res.set(http::field::content_disposition, "attachment; filename=pelunix-ca.crt");
    res.body() = SharedBody::value_type(std::move(pem));
    return finished(std::move(res));
  }
  // "/help/" becomes "/help/index.html". Without the last slash the path names a folder, which
  // SiteFolder::open refuses, so the answer is 404.
  return file(req, path->back() == '/' ? *path + "index.html" : *path);
}

Answer SiteAnswers::file(const Request& req, const std::string& path) const {
  Ranges ranges;
  if (const auto header = req[http::field::range]; !header.empty()) {
    // A header that cannot be parsed leaves the list empty, the same as no header: the whole file
    // is sent.
    ranges = parseRanges(header).value_or(Ranges{});
    keepSaneRanges(ranges);
  }
  // A whole-file GET gets a copy compressed at build time, in the best coding the browser
  // takes: Brotli, then gzip; the plain file last.
  std::optional<SiteFile> copy;
  std::string_view coding;
  const bool packed = mayHaveCompressedCopy(path);
  for (const auto& [name, suffix] : kCopies) {
    // Ranges count bytes of the plain file, so a request that still has ranges never gets a
    // compressed copy.
    if (!packed || !ranges.empty() || !acceptsEncoding(req[http::field::accept_encoding], name))
      continue;
    copy = site_.open(path + std::string(suffix));
    // A copy that is not there is no error: the next coding is tried, and in the end the plain
    // file.
    if (!copy) continue;
    coding = name;
    break;
  }
  const std::optional<SiteFile> plain = copy ? std::nullopt : site_.open(path);
  const SiteFile* f = copy ? &*copy : plain ? &*plain : nullptr;
  if (!f) return textAnswer(req.version(), http::status::not_found, "Not found\n");
  const std::shared_ptr<const std::string> bytes = cache_.bytes(*f);
  // The file was found and opened but its bytes could not be read in full, hence 500 and not 404.
  if (!bytes)
    return textAnswer(req.version(), http::status::internal_server_error, "Cannot read\n");

  Answer res{http::status::ok, req.version()};
  // Taken from the path asked for, not from the copy's: "/js/app.js.br" would end in an unknown
  // extension and go out as application/octet-stream.
  const std::string& type = contentType(path);
  res.set(http::field::cache_control, cacheControl(path));
  res.set("X-Content-Type-Options", "nosniff");
  res.set(http::field::accept_ranges, "bytes");
  // Set even when the plain file goes out, so that a cache between server and browser does not
  // hand one browser's coding to another that cannot read it.
  if (packed) res.set(http::field::vary, "Accept-Encoding");
  if (copy) res.set(http::field::content_encoding, coding);
  const auto size = static_cast<long long>(bytes->size());
  std::vector<std::pair<long long, long long>> parts;
  for (const auto& r : ranges) {
    const auto part = resolveRange(r, size);
    if (!part) {
      Answer refused =
          textAnswer(req.version(), http::status::range_not_satisfiable, "Range not satisfiable\n");
      refused.set(http::field::content_range, "bytes */" + std::to_string(size));
      return refused;
    }
    parts.push_back(*part);
  }
  if (parts.empty()) {
    res.set(http::field::content_type, type);
    res.body() = SharedBody::value_type(bytes, 0, bytes->size());
  } else if (parts.size() == 1) {
    const auto [first, last] = parts.front();
    res.result(http::status::partial_content);
    res.set(http::field::content_type, type);
    res.set(http::field::content_range, contentRange(first, last, size));
    // The last byte is included, hence the + 1: 500 to 999 is 500 bytes. Only the offset and
    // length differ from a whole-file answer; the bytes stay shared.
    res.body() = SharedBody::value_type(bytes, static_cast<std::size_t>(first),
                                        static_cast<std::size_t>(last - first + 1));
  } else {
    res.result(http::status::partial_content);
    res.set(http::field::content_type, "multipart/byteranges; boundary=" + std::string(kBoundary));
    // Several parts need headers between them, so they cannot be one slice of the shared bytes and
    // are copied into a new string.
    std::string body;
    for (const auto& [first, last] : parts) {
      body += "--" + std::string(kBoundary) + "\r\nContent-Type: " + type +
              "\r\nContent-Range: " + contentRange(first, last, size) + "\r\n\r\n";
      body.append(*bytes, static_cast<std::size_t>(first),
                  static_cast<std::size_t>(last - first + 1));
      body += "\r\n";
    }
    // The two extra dashes at the end mark the last boundary; without them a client would wait for
    // another part.
    body += "--" + std::string(kBoundary) + "--\r\n";
    res.body() = SharedBody::value_type(std::move(body));
  }
  return finished(std::move(res));
}

Answer SiteAnswers::feedback(const Request& req, const std::string& address) const {
  const FeedbackAnswer a = desk_.take(req[http::field::content_type], req.body(), address);
  const auto status = static_cast<http::status>(a.status);
  // The desk decides status and text. An answer without text carries no content type, and its
  // length is only set by the prepare_payload below.
  Answer res =
      a.text.empty() ? Answer{status, req.version()} : textAnswer(req.version(), status, a.text);
  if (!a.retryAfter.empty()) res.set(http::field::retry_after, a.retryAfter);
  res.prepare_payload();
  return res;
}

}  // namespace pelunix::serve

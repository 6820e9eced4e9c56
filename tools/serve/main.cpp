// pelunix-serve: serves the web app's folder (dist/) over HTTP on this machine, or over
// HTTPS on the local network so that phones can install it, and keeps the reports that the
// game's feedback form posts to /feedback.
//   pelunix-serve [--dir DIR] [--host ADDR] [--port N] [--cert FILE --key FILE] [--ca FILE]
//                 [--feedback FILE] [--feedback-per-minute N] [--feedback-max-reports N]
//                 [--feedback-max-bytes N]
//   pelunix-serve --list-feedback FILE
// --ca serves the certificate that signed --cert at /pelunix-ca.crt, for phones to trust.
// --feedback is the SQLite file of the reports (feedback.sqlite beside the server by
// default); --list-feedback prints a file's reports as JSON lines. The file takes at most
// --feedback-per-minute reports a minute from every address together (60), and holds at
// most --feedback-max-reports reports (5000) and --feedback-max-bytes bytes of their text
// (16 MiB); past them a report is answered 503 with Retry-After.
#include <arpa/inet.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connection_limits.h"
#include "feedback_endpoint.h"
#include "feedback_store.h"
#include "request_rules.h"
#include "site_files.h"

namespace {

using namespace pelunix::serve;

std::vector<std::string> lanAddresses() {
  std::vector<std::string> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    char buf[INET_ADDRSTRLEN];
    auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
    if (!inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf)) continue;
    std::string ip = buf;
    if (ip.rfind("127.", 0) != 0) out.push_back(ip);
  }
  freeifaddrs(list);
  return out;
}

httplib::Server* running = nullptr;

int usage() {
  std::cerr
      << "usage: pelunix-serve [--dir DIR] [--host ADDR] [--port N] [--cert FILE --key FILE]\n"
         "                     [--ca FILE] [--feedback FILE] [--feedback-per-minute N]\n"
         "                     [--feedback-max-reports N] [--feedback-max-bytes N]\n"
         "       pelunix-serve --list-feedback FILE\n";
  return 2;
}

// feedback.sqlite in the server's own folder (build/serve/ when ./play built it).
std::string defaultFeedbackFile() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ((ec ? std::filesystem::path(".") : self.parent_path()) / "feedback.sqlite").string();
}

// Before a request is routed: ranges that would repeat the file are dropped, header and
// all, so that the file goes out whole with 200.
void tidyRequest(httplib::Request& req) {
  if (req.ranges.empty()) return;
  keepSaneRanges(req.ranges);
  if (req.ranges.empty()) req.headers.erase("Range");
}

// The service worker and the page are checked on every visit; the worker's cache holds
// the versioned files.
const char* cacheControl(const std::string& path) {
  const bool fresh =
      path == "/" || path == "/sw.js" || path == "/index.html" || path == "/manifest.webmanifest";
  return fresh ? "no-cache" : "public, max-age=3600";
}

// The compressed copy chosen for the request this worker is serving. It is chosen in the
// request's setup and taken by its routing, on the same thread, and nothing a client sends
// can name it.
thread_local std::optional<SiteFile> pickedCopy;

// A whole-file GET from a browser that takes gzip, for a file with a compressed copy: the copy
// is opened for the request, which loses its Accept-Encoding so that the library does not
// compress the copy again.
void pickCompressedCopy(const SiteFolder& site, httplib::Request& req) {
  pickedCopy.reset();
  if (req.method != "GET" || req.has_header("Range") ||
      req.get_header_value("Accept-Encoding").find("gzip") == std::string::npos ||
      !mayHaveCompressedCopy(req.path))
    return;
  pickedCopy = site.open(req.path + ".gz");
  if (pickedCopy) req.headers.erase("Accept-Encoding");
}

// Sends a file of the site; false when it could not be read.
bool sendFile(const SiteFile& file, const std::string& path, httplib::Response& res) {
  std::string body;
  if (!file.readAll(body)) return false;
  res.set_header("Cache-Control", cacheControl(path));
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_content(std::move(body), contentType(path));
  return true;
}

// A whole number from 1 up, or 0 when `text` is not one.
std::size_t count(const std::string& text) {
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return static_cast<std::size_t>(std::stoull(text));
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = "dist", host = "127.0.0.1", cert, key, ca, feedback, list;
  int port = 8080;
  ReportRates rates;
  StoreCaps caps;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    std::string v = argv[++i];
    if (a == "--dir")
      dir = v;
    else if (a == "--host")
      host = v;
    else if (a == "--port")
      port = std::atoi(v.c_str());
    else if (a == "--cert")
      cert = v;
    else if (a == "--key")
      key = v;
    else if (a == "--ca")
      ca = v;
    else if (a == "--feedback")
      feedback = v;
    else if (a == "--list-feedback")
      list = v;
    else if (a == "--feedback-per-minute" && count(v))
      rates.everyone = count(v);
    else if (a == "--feedback-max-reports" && count(v))
      caps.reports = count(v);
    else if (a == "--feedback-max-bytes" && count(v))
      caps.bytes = count(v);
    else
      return usage();
  }
  if (!list.empty()) {
    std::string error;
    if (listFeedback(list, std::cout, error)) return 0;
    std::cerr << "pelunix-serve: cannot read the reports in " << list << ": " << error << "\n";
    return 1;
  }
  if (port <= 0 || port > 65535 || cert.empty() != key.empty()) return usage();
  if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / "index.html")) {
    std::cerr << "pelunix-serve: no index.html in " << dir << " (build the web app first)\n";
    return 1;
  }

  if (feedback.empty()) feedback = defaultFeedbackFile();
  std::string feedbackError;
  const auto reports = FeedbackStore::open(feedback, caps, feedbackError);
  if (!reports)
    std::cerr << "pelunix-serve: cannot keep feedback in " << feedback << " (" << feedbackError
              << "): reports will be refused\n";
  FeedbackDesk desk(reports.get(), rates);

  SiteFolder site;
  if (!site.setRoot(dir)) {
    std::cerr << "pelunix-serve: cannot serve " << dir << "\n";
    return 1;
  }
  const ConnectionLimits limits;
  const RequestSetup setup = [&site](httplib::Request& req) {
    tidyRequest(req);
    pickCompressedCopy(site, req);
  };
  std::unique_ptr<httplib::Server> server;
  if (!cert.empty()) {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    server = std::make_unique<GuardedTlsServer>(cert.c_str(), key.c_str(), limits, setup);
    if (!server->is_valid()) {
      std::cerr << "pelunix-serve: cannot use the certificate " << cert << "\n";
      return 1;
    }
#else
    std::cerr << "pelunix-serve: built without OpenSSL, HTTPS is not available\n";
    return 1;
#endif
  } else {
    server = std::make_unique<GuardedServer>(limits, setup);
  }
  server->set_payload_max_length(kMaxReportBytes);

  // Files come only from the site's folder, opened by the request's path: the compressed
  // copy picked for the request goes out as it is, compressed once at build time rather than
  // by the library on every request.
  server->set_pre_routing_handler([&site](const httplib::Request& req, httplib::Response& res) {
    using Result = httplib::Server::HandlerResponse;
    if (hasControlCharacter(req.path)) {
      res.status = 400;
      res.set_content("Bad request\n", "text/plain");
      return Result::Handled;
    }
    if (req.method != "GET" && req.method != "HEAD") return Result::Unhandled;
    const std::string path = req.path.back() == '/' ? req.path + "index.html" : req.path;
    if (pickedCopy) {
      const std::optional<SiteFile> copy = std::move(pickedCopy);
      pickedCopy.reset();
      if (sendFile(*copy, path, res)) {
        res.set_header("Content-Encoding", "gzip");
        res.set_header("Vary", "Accept-Encoding");
        return Result::Handled;
      }
    }
    const std::optional<SiteFile> file = site.open(path);
    if (!file) return Result::Unhandled;
    if (!sendFile(*file, path, res)) {
      res.status = 500;
      res.set_content("Cannot read the file\n", "text/plain");
    }
    return Result::Handled;
  });
  if (!ca.empty()) {
    server->Get("/pelunix-ca.crt", [ca](const httplib::Request&, httplib::Response& res) {
      std::ifstream in(ca, std::ios::binary);
      std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      res.set_header("Content-Disposition", "attachment; filename=pelunix-ca.crt");
      res.set_content(pem, "application/x-x509-ca-cert");
    });
  }
  addFeedbackRoute(*server, desk);
  server->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.status == 404) res.set_content("Not found\n", "text/plain");
  });

  const std::string scheme = cert.empty() ? "http" : "https";
  if (!bindWithRoomyBacklog(*server, host, port)) {
    std::cerr << "pelunix-serve: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  if (host == "0.0.0.0") {
    for (const auto& ip : lanAddresses())
      std::cout << "Pelunix is at " << scheme << "://" << ip << ":" << port << "/\n";
  } else {
    std::cout << "Pelunix is at " << scheme << "://" << host << ":" << port << "/\n";
  }
  if (reports) std::cout << "Feedback reports go to " << feedback << "\n";
  std::cout.flush();
  running = server.get();
  std::signal(SIGINT, [](int) { running->stop(); });
  std::signal(SIGTERM, [](int) { running->stop(); });
  server->listen_after_bind();
  return 0;
}

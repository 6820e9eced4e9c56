// pelunix-serve: serves the web app's folder (dist/) over HTTP on this machine, or over
// HTTPS on the local network so that phones can install it, and keeps the reports that the
// game's feedback form posts to /feedback.
//   pelunix-serve [--dir DIR] [--host ADDR] [--port N] [--cert FILE --key FILE] [--ca FILE]
//                 [--feedback FILE]
//   pelunix-serve --list-feedback FILE
// --ca serves the certificate that signed --cert at /pelunix-ca.crt, for phones to trust.
// --feedback is the SQLite file of the reports (feedback.sqlite beside the server by
// default); --list-feedback prints a file's reports as JSON lines.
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
#include <string>
#include <vector>

#include "connection_limits.h"
#include "feedback_endpoint.h"
#include "feedback_store.h"
#include "request_rules.h"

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
         "                     [--ca FILE] [--feedback FILE]\n"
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

// The types the site's files go out with, by extension: the ones the library does not know by
// itself, and the one that must be exact for WebAssembly streaming compilation. make-dist
// writes a compressed copy of every such file but the page.
const std::map<std::string, std::string>& siteTypes() {
  static const std::map<std::string, std::string> types = {
      {"wasm", "application/wasm"},
      {"webmanifest", "application/manifest+json"},
      {"mjs", "text/javascript"},
      {"js", "text/javascript"},
      {"css", "text/css"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain; charset=utf-8"},
      {"html", "text/html; charset=utf-8"}};
  return types;
}

// The type of the file at `path`, or none when it is not one of the site's kinds.
const std::string* typeOf(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  const auto it = ext.empty() ? siteTypes().end() : siteTypes().find(ext.substr(1));
  return it == siteTypes().end() ? nullptr : &it->second;
}
constexpr const char* kCompressedCopy = "X-Pelunix-Compressed-Copy";

// A whole-file GET from a browser that takes gzip, for a file with a compressed copy: the
// request is marked for that copy and loses its Accept-Encoding, so that the library does not
// compress the copy again.
void pickCompressedCopy(const std::filesystem::path& root, httplib::Request& req) {
  if (req.method != "GET" || req.has_header("Range") ||
      req.get_header_value("Accept-Encoding").find("gzip") == std::string::npos)
    return;
  const std::string rel = req.path.size() > 1 ? req.path.substr(1) : "";
  if (rel.empty() || rel.find("..") != std::string::npos || rel.find('\\') != std::string::npos)
    return;
  if (!typeOf(rel)) return;
  const std::filesystem::path gz = root / (rel + ".gz");
  if (!std::filesystem::is_regular_file(gz)) return;
  req.headers.erase("Accept-Encoding");
  req.headers.emplace(kCompressedCopy, gz.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = "dist", host = "127.0.0.1", cert, key, ca, feedback, list;
  int port = 8080;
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
  const auto reports = FeedbackStore::open(feedback, feedbackError);
  if (!reports)
    std::cerr << "pelunix-serve: cannot keep feedback in " << feedback << " (" << feedbackError
              << "): reports will be refused\n";
  ReportLimit reportLimit(kReportsPerMinute, std::chrono::minutes(1));

  const ConnectionLimits limits;
  const std::filesystem::path root(dir);
  const RequestSetup setup = [root](httplib::Request& req) {
    tidyRequest(req);
    pickCompressedCopy(root, req);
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

  for (const auto& [ext, type] : siteTypes())
    server->set_file_extension_and_mimetype_mapping(ext, type);
  // The service worker and the page are checked on every visit; the worker's cache holds
  // the versioned files.
  server->set_file_request_handler([](const httplib::Request& req, httplib::Response& res) {
    const bool fresh = req.path == "/" || req.path == "/sw.js" || req.path == "/index.html" ||
                       req.path == "/manifest.webmanifest";
    res.set_header("Cache-Control", fresh ? "no-cache" : "public, max-age=3600");
    res.set_header("X-Content-Type-Options", "nosniff");
  });
  // The compressed copy picked for a request goes out as it is, compressed once at build time
  // rather than by the library on every request.
  server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    using Result = httplib::Server::HandlerResponse;
    if (hasControlCharacter(req.path)) {
      res.status = 400;
      res.set_content("Bad request\n", "text/plain");
      return Result::Handled;
    }
    if (!req.has_header(kCompressedCopy)) return Result::Unhandled;
    const std::string rel = req.path.substr(1);
    std::ifstream in(req.get_header_value(kCompressedCopy), std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    res.set_header("Content-Encoding", "gzip");
    res.set_header("Vary", "Accept-Encoding");
    res.set_header("Cache-Control",
                   rel == "manifest.webmanifest" ? "no-cache" : "public, max-age=3600");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(body, *typeOf(rel));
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
  addFeedbackRoute(*server, reports.get(), reportLimit);
  if (!server->set_mount_point("/", dir)) {
    std::cerr << "pelunix-serve: cannot serve " << dir << "\n";
    return 1;
  }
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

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
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/resource.h>

#include <boost/asio/ssl/context.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connection_limits.h"
#include "feedback_endpoint.h"
#include "feedback_store.h"
#include "http_server.h"
#include "site_answers.h"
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

// Room for a thousand connections and more: every one waiting costs a file descriptor.
void raiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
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
  const SiteAnswers answers(site, ca, desk);
  std::optional<boost::asio::ssl::context> tls;
  if (!cert.empty()) {
    namespace ssl = boost::asio::ssl;
    tls.emplace(ssl::context::tls_server);
    tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                     ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    boost::system::error_code ec;
    tls->use_certificate_chain_file(cert, ec);
    if (!ec) tls->use_private_key_file(key, ssl::context::pem, ec);
    if (ec) {
      std::cerr << "pelunix-serve: cannot use the certificate " << cert << " (" << ec.message()
                << ")\n";
      return 1;
    }
  }
  raiseFileLimit();
  HttpServer server(answers, ConnectionLimits{}, tls ? &*tls : nullptr);
  std::string listenError;
  if (!server.listen(host, port, listenError)) {
    std::cerr << "pelunix-serve: cannot listen on " << host << ":" << port << " (" << listenError
              << ")\n";
    return 1;
  }
  const std::string scheme = cert.empty() ? "http" : "https";
  if (host == "0.0.0.0") {
    for (const auto& ip : lanAddresses())
      std::cout << "Pelunix is at " << scheme << "://" << ip << ":" << port << "/\n";
  } else {
    std::cout << "Pelunix is at " << scheme << "://" << host << ":" << port << "/\n";
  }
  if (reports) std::cout << "Feedback reports go to " << feedback << "\n";
  std::cout.flush();
  server.run();
  return 0;
}

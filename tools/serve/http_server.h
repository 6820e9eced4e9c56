#pragma once
// The server's connections, each driven by events on a few threads: a connection that is
// slow, silent or idle holds no thread while it waits, only its socket and a small buffer,
// until the deadline of what it is doing closes it (ConnectionLimits).
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <string>

#include "connection_limits.h"

namespace pelunix::serve {

class SiteAnswers;

class HttpServer {
 public:
  // `tls`, when given, makes every connection HTTPS; it must outlive the server.
  HttpServer(const SiteAnswers& answers, ConnectionLimits limits,
             boost::asio::ssl::context* tls = nullptr);
  // Binds host:port (an address such as 127.0.0.1 or 0.0.0.0), with room for a burst of
  // connections waiting to be taken.
  bool listen(const std::string& host, int port, std::string& error);
  // Serves until SIGINT or SIGTERM.
  void run();

 private:
  void accept();
  const SiteAnswers& answers_;
  ConnectionLimits limits_;
  boost::asio::ssl::context* tls_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_{io_};
};

}  // namespace pelunix::serve

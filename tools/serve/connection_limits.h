#pragma once
// How long one visitor may hold one of the server's workers. The library reads a request
// with a timeout on each wait only, so a client that sends a byte every few seconds keeps a
// worker for as long as it likes, and a handful of them starve every other visitor. These
// servers read each connection themselves, with a deadline for the whole request, a short
// idle wait between requests and a bound on how long an answer may take to go out.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace pelunix::serve {

using Clock = std::chrono::steady_clock;

struct ConnectionLimits {
  std::chrono::milliseconds request{5000};  // the request line, headers and body, in all
  std::chrono::milliseconds idle{2000};     // waiting for the next request on a kept connection
  std::chrono::milliseconds send{5000};     // each write must make progress within this
  std::chrono::milliseconds answer{60000};  // the whole answer to one request
  std::size_t requestsPerConnection = 20;
  // A request's head: its first line, and the header lines after it in count and bytes. A
  // longer one is answered 414 (the line) or 431 (the headers) and the connection closed.
  std::size_t requestLineBytes = 8 * 1024;
  std::size_t headerLines = 100;
  std::size_t headerBytes = 16 * 1024;
  // Workers, each serving one connection at a time. More than the library's few: a phone
  // opens six connections at once, and every slow client still holds one for a while.
  std::size_t workers = 64;
};

// One connection's bytes: plain TCP or TLS. Every call gives up at `until`.
class Transport {
 public:
  virtual ~Transport() = default;
  // Bytes moved; 0 when the peer has closed; -1 on an error or when `until` has passed.
  virtual long readSome(char* p, std::size_t n, Clock::time_point until) = 0;
  virtual long writeSome(const char* p, std::size_t n, Clock::time_point until) = 0;
  // Bytes already received and waiting inside the transport (decrypted TLS records).
  virtual bool hasPending() const { return false; }
  virtual void close(bool clean) { (void)clean; }
};

// Called for each request with the parsed request, before it is routed.
using RequestSetup = std::function<void(httplib::Request&)>;

// Plain HTTP.
// Binds the server to host:port with room for a burst of connections waiting to be taken
// (the library listens with a backlog of five; a connection beyond it waits for the
// kernel's retries, one second and then three).
bool bindWithRoomyBacklog(httplib::Server& server, const std::string& host, int port);

class GuardedServer : public httplib::Server {
 public:
  GuardedServer(ConnectionLimits limits, RequestSetup setup);

 private:
  bool process_and_close_socket(socket_t sock) override;
  ConnectionLimits limits_;
  RequestSetup setup_;
};

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
// HTTPS: the handshake counts as part of the first request.
class GuardedTlsServer : public httplib::SSLServer {
 public:
  GuardedTlsServer(const char* cert, const char* key, ConnectionLimits limits, RequestSetup setup);

 private:
  bool process_and_close_socket(socket_t sock) override;
  ConnectionLimits limits_;
  RequestSetup setup_;
};
#endif

}  // namespace pelunix::serve

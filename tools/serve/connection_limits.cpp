/*
 * Serves HTTP and TLS connections under time and size limits, in place of the library's own
 * connection loop. A server's process_and_close_socket wraps the socket in a transport, which does
 * non-blocking reads and writes and waits in poll until a deadline. serveConnection puts a
 * LimitedStream over the transport and passes it to the library once per request. The stream holds
 * the request's and answer's deadlines and counts the head's bytes on their way through.
 * beginRequest must run before each request, and the socket is closed last, after any TLS state is
 * freed.
 */
#include "connection_limits.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
#include <openssl/ssl.h>
#endif

namespace pelunix::serve {

namespace {

// Waits until the socket is ready for `events` or `until` passes.
bool waitFor(int fd, short events, Clock::time_point until) {
  // The time left is worked out again on each turn, so a signal does not restart the wait:
  // interrupted after 3000 ms of 5000, the next poll gets 2000. Less than a whole millisecond
  // counts as passed. True can also mean a hang-up or a socket error, which the read or write that
  // follows will report.
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

// The socket itself may stay in blocking mode: MSG_DONTWAIT makes the single call return at once,
// and the waiting is left to waitFor, which knows the deadline.
class PlainTransport : public Transport {
 public:
  explicit PlainTransport(int fd) : fd_(fd) {}
  long readSome(char* p, std::size_t n, Clock::time_point until) override {
    for (;;) {
      const ssize_t r = ::recv(fd_, p, n, MSG_DONTWAIT);
      // 0 means that the other side has finished sending; an error or a passed deadline gives -1.
      if (r >= 0) return static_cast<long>(r);
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd_, POLLIN, until)) return -1;
    }
  }
  long writeSome(const char* p, std::size_t n, Clock::time_point until) override {
    for (;;) {
      // Without MSG_NOSIGNAL, sending to a connection the client has closed would raise SIGPIPE,
      // which ends the process by default. Fewer than n bytes may be taken, so callers must send
      // the rest themselves, as refuse does.
      const ssize_t r = ::send(fd_, p, n, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (r >= 0) return static_cast<long>(r);
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd_, POLLOUT, until)) return -1;
    }
  }

 private:
  int fd_;
};

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
// TLS over a non-blocking socket, so that every wait, the handshake's too, has a deadline.
class TlsTransport : public Transport {
 public:
  TlsTransport(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
  // The transport owns the SSL object but not the socket: SSL_set_fd does not hand over the
  // descriptor, so the caller still has to close it.
  ~TlsTransport() override { SSL_free(ssl_); }

  bool handshake(Clock::time_point until) {
    return step([&] { return SSL_accept(ssl_); }, until) > 0;
  }
  long readSome(char* p, std::size_t n, Clock::time_point until) override {
    // OpenSSL takes an int length, so a larger size is cut to INT_MAX and the caller sees a short
    // read.
    const int len = static_cast<int>(std::min<std::size_t>(n, INT_MAX));
    return step([&] { return SSL_read(ssl_, p, len); }, until);
  }
  long writeSome(const char* p, std::size_t n, Clock::time_point until) override {
    const int len = static_cast<int>(std::min<std::size_t>(n, INT_MAX));
    return step([&] { return SSL_write(ssl_, p, len); }, until);
  }
  // Decrypted bytes can wait inside OpenSSL while the socket has nothing more, and poll would not
  // see them.
  bool hasPending() const override { return SSL_pending(ssl_) > 0; }
  void close(bool clean) override {
    // SSL_shutdown must not be called after a fatal error on the connection, so it is skipped
    // unless the last request went well.
    if (clean) SSL_shutdown(ssl_);
  }

 private:
  template <class Op>
  long step(Op op, Clock::time_point until) {
    // Repeats the same operation with the same arguments, as OpenSSL requires after a WANT result.
    // It waits for the direction OpenSSL names and not the one the caller had in mind, since a TLS
    // read may need to write first and the other way round.
    for (;;) {
      const int r = op();
      if (r > 0) return r;
      switch (SSL_get_error(ssl_, r)) {
        // The peer closed the TLS session in good order: the end of the stream, not an error.
        case SSL_ERROR_ZERO_RETURN:
          return 0;
        case SSL_ERROR_WANT_READ:
          if (!waitFor(fd_, POLLIN, until)) return -1;
          break;
        case SSL_ERROR_WANT_WRITE:
          if (!waitFor(fd_, POLLOUT, until)) return -1;
          break;
        default:
          return -1;
      }
    }
  }
  int fd_;
  SSL* ssl_;
};
#endif

// The library's view of one connection, with the deadlines of the request being read and
// of the answer being written.
class LimitedStream : public httplib::Stream {
 public:
  LimitedStream(int fd, Transport& t, const ConnectionLimits& limits)
      : fd_(fd), t_(t), limits_(limits) {}

  // Starts the clocks and the head count afresh. The buffer is left as it is, because it may
  // already hold the start of this request, sent right behind the previous one.
  void beginRequest(Clock::time_point readUntil) {
    readUntil_ = readUntil;
    writing_ = false;
    head_ = HeadCount{};
  }
  bool hasBuffered() const { return pos_ < len_ || t_.hasPending(); }

  bool is_readable() const override { return hasBuffered() || waitFor(fd_, POLLIN, readUntil_); }
  bool is_writable() const override {
    // The wait ends at the send limit or at the end of the answer's time, whichever comes first.
    return waitFor(fd_, POLLOUT, std::min(Clock::now() + limits_.send, writeUntil()));
  }
  ssize_t read(char* ptr, size_t size) override {
    // The transport is asked only when the buffer is used up, so small reads do not cost a system
    // call each. On 0 or -1 the buffer stays empty and the result is passed on.
    if (pos_ == len_) {
      const long n = t_.readSome(buf_.data(), buf_.size(), readUntil_);
      if (n <= 0) return n;
      pos_ = 0;
      len_ = static_cast<std::size_t>(n);
    }
    const std::size_t n = std::min(size, len_ - pos_);
    // Only the bytes about to be handed over are counted, and counting stops at the end of the
    // head, so a body does not use up the head's limits.
    if (head_.open && !countHead(buf_.data() + pos_, n)) return -1;
    std::memcpy(ptr, buf_.data() + pos_, n);
    pos_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    // Claims success so that the library's own answer to the failed read is dropped and does not
    // follow the refusal.
    if (refused_) return static_cast<ssize_t>(size);  // the refusal has been sent already
    // The answer's time starts with its first write, so what the handler does before that is not
    // charged to it. Each write also gets the send limit, cut off at the answer's end.
    if (!writing_) {
      writing_ = true;
      answerUntil_ = Clock::now() + limits_.answer;
    }
    return t_.writeSome(ptr, size, std::min(Clock::now() + limits_.send, answerUntil_));
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    address(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    address(::getsockname, ip, port);
  }
  socket_t socket() const override { return fd_; }

 private:
  // Where the reading of a request's head stands: the head ends at its first empty line.
  struct HeadCount {
    bool open = true;
    bool firstLine = true;
    std::size_t lineBytes = 0, headerLines = 0, headerBytes = 0;
  };

  // Counts the head's bytes as they are handed to the library; false, with the refusal sent,
  // when the head outgrows its limits. The library keeps every header it reads, so a head
  // without end would take memory without end.
  bool countHead(const char* p, std::size_t n) {
    // With the default limits, a first line of 8192 bytes, its line end included, passes and the
    // next byte brings 414. The header bytes, line ends included, may reach 16384, and the 101st
    // header line brings 431.
    for (std::size_t i = 0; i < n && head_.open; ++i) {
      ++head_.lineBytes;
      if (head_.firstLine && head_.lineBytes > limits_.requestLineBytes)
        return refuse("414 URI Too Long");
      if (!head_.firstLine && ++head_.headerBytes > limits_.headerBytes)
        return refuse("431 Request Header Fields Too Large");
      if (p[i] != '\n') continue;
      if (head_.firstLine)
        head_.firstLine = false;
      else if (head_.lineBytes <= 2)
        head_.open = false;
      else if (++head_.headerLines > limits_.headerLines)
        return refuse("431 Request Header Fields Too Large");
      head_.lineBytes = 0;
    }
    return true;
  }
  // The status must be a three-digit code, a space and the reason: the reason and a line break
  // become the body. "414 URI Too Long" has 16 characters, so the length is 16 - 4 + 1 = 13.
  // Always returns false, so that countHead can pass it straight on.
  bool refuse(const std::string& status) {
    const std::string text =
        "HTTP/1.1 " + status +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(status.size() - 4 + 1) +
        "\r\nConnection: close\r\n\r\n" + status.substr(4) + "\n";
    refused_ = true;
    const auto until = Clock::now() + limits_.send;
    for (std::size_t done = 0; done < text.size();) {
      const long n = t_.writeSome(text.data() + done, text.size() - done, until);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    // The client is still sending: closing now would reset the connection and throw the
    // answer away with it. Say that nothing more comes, and let what is on its way arrive
    // for a moment, read into nothing.
    ::shutdown(fd_, SHUT_WR);
    const auto drainUntil = Clock::now() + std::chrono::seconds(1);
    while (t_.readSome(buf_.data(), buf_.size(), drainUntil) > 0) {
    }
    return false;
  }

  Clock::time_point writeUntil() const {
    // Before the first write there is no end time yet, so the full allowance counts from now.
    return writing_ ? answerUntil_ : Clock::now() + limits_.answer;
  }
  template <class Get>
  void address(Get get, std::string& ip, int& port) const {
    // sockaddr_storage has room for either address family. If the call fails or the family is
    // another one, the caller gets an empty address and port 0.
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    ip.clear();
    port = 0;
    if (get(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
      auto* in = reinterpret_cast<sockaddr_in*>(&a);
      inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
      port = ntohs(in->sin_port);
    } else if (a.ss_family == AF_INET6) {
      auto* in = reinterpret_cast<sockaddr_in6*>(&a);
      inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
      port = ntohs(in->sin6_port);
    }
    ip = text;
  }

  int fd_;
  // The transport and the limits are borrowed and must outlive the stream.
  Transport& t_;
  const ConnectionLimits& limits_;
  std::array<char, 4096> buf_{};
  // The unread bytes of buf_ are those from pos_ up to len_; when the two are equal, the buffer is
  // empty.
  std::size_t pos_ = 0, len_ = 0;
  Clock::time_point readUntil_{};
  Clock::time_point answerUntil_{};
  bool writing_ = false;
  bool refused_ = false;
  HeadCount head_;
};

using Process = std::function<bool(httplib::Stream&, bool lastRequest, bool& closed)>;

// Waits for the next request for at most `idle`, looking in short slices whether the
// server is stopping.
bool nextRequestArrives(int fd, const LimitedStream& s, const ConnectionLimits& limits,
                        const httplib::Server& server) {
  // Bytes already taken off the socket are invisible to poll, so without this a request that has
  // arrived could be left to idle out.
  if (s.hasBuffered()) return true;
  const auto until = Clock::now() + limits.idle;
  while (server.is_running()) {
    // Slices of 100 ms let a stopping server be noticed soon, not after the whole idle time of
    // 2000 ms by default.
    const auto slice = std::min(until, Clock::now() + std::chrono::milliseconds(100));
    if (waitFor(fd, POLLIN, slice)) return true;
    if (Clock::now() >= until) return false;
  }
  return false;
}

// Serves requests on one connection until it closes, breaks, idles or has had its share.
bool serveConnection(int fd, Transport& t, const ConnectionLimits& limits,
                     const httplib::Server& server, Clock::time_point firstUntil,
                     const Process& process) {
  LimitedStream stream(fd, t, limits);
  bool ok = false;
  // With the default of 20, left runs from 20 to 1, and at 1 the library is told that this request
  // is the last. The first request keeps the deadline given by the caller, so a handshake that
  // took 1500 ms of 5000 leaves it 3500. If a kept connection idles out, the result is still that
  // of its last request.
  for (std::size_t left = limits.requestsPerConnection; left > 0; --left) {
    const bool first = left == limits.requestsPerConnection;
    if (!first && !nextRequestArrives(fd, stream, limits, server)) break;
    stream.beginRequest(first ? firstUntil : Clock::now() + limits.request);
    bool closed = false;
    ok = process(stream, left == 1, closed);
    if (!ok || closed) break;
  }
  return ok;
}

// The workers, and the keep-alive the answers announce, as the limits say.
void useLimits(httplib::Server& server, const ConnectionLimits& limits) {
  server.new_task_queue = [n = limits.workers] { return new httplib::ThreadPool(n); };
  server.set_keep_alive_max_count(limits.requestsPerConnection);
  // The library takes whole seconds and the cast rounds down: 2900 ms gives 2, and 500 ms would
  // give 0, which max raises to 1.
  server.set_keep_alive_timeout(
      std::max<time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(limits.idle).count()));
}

// Must come last for a connection: once closed, the number may be given to a new socket at any
// moment.
void closeSocket(int fd) {
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

}  // namespace

bool bindWithRoomyBacklog(httplib::Server& server, const std::string& host, int port) {
  int listening = -1;
  server.set_socket_options([&listening](socket_t s) {
    httplib::default_socket_options(s);
    listening = s;  // the last socket made is the one that was bound
  });
  const bool bound = server.bind_to_port(host.c_str(), port);
  // Put back even when binding failed, because the lambda refers to a local variable that is gone
  // after the return.
  server.set_socket_options(httplib::default_socket_options);
  if (!bound) return false;
  // The library is listening already; calling listen again on the same socket raises its queue to
  // the system's maximum. If that call fails the result is false, although the port is bound.
  return listening < 0 || ::listen(listening, SOMAXCONN) == 0;
}

GuardedServer::GuardedServer(ConnectionLimits limits, RequestSetup setup)
    : limits_(limits), setup_(std::move(setup)) {
  useLimits(*this, limits_);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
  PlainTransport t(sock);
  // The first request counts from the moment the connection was taken.
  const auto until = Clock::now() + limits_.request;
  const bool ok =
      serveConnection(sock, t, limits_, *this, until, [this](auto& s, bool last, bool& closed) {
        return process_request(s, last, closed, setup_);
      });
  closeSocket(sock);
  return ok;
}

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
GuardedTlsServer::GuardedTlsServer(const char* cert, const char* key, ConnectionLimits limits,
                                   RequestSetup setup)
    : httplib::SSLServer(cert, key), limits_(limits), setup_(std::move(setup)) {
  useLimits(*this, limits_);
}

bool GuardedTlsServer::process_and_close_socket(socket_t sock) {
  bool ok = false;
  const auto until = Clock::now() + limits_.request;
  const int flags = ::fcntl(sock, F_GETFL, 0);
  // OpenSSL makes its own socket calls, without MSG_DONTWAIT, so the socket itself has to be
  // non-blocking or the deadlines in step would not hold. If a step here fails, ssl is null and
  // the socket is just closed.
  SSL* ssl = flags < 0 || ::fcntl(sock, F_SETFL, flags | O_NONBLOCK) < 0 ? nullptr
                                                                         : SSL_new(ssl_context());
  if (ssl && SSL_set_fd(ssl, sock) == 1) {
    TlsTransport t(sock, ssl);
    ssl = nullptr;  // the transport frees it
    if (t.handshake(until)) {
      ok =
          serveConnection(sock, t, limits_, *this, until, [this](auto& s, bool last, bool& closed) {
            return process_request(s, last, closed, setup_);
          });
      // Reached only after a finished handshake, and before the transport's destructor frees the
      // SSL object.
      t.close(ok);
    }
  }
  // Still set only when SSL_set_fd failed and no transport took it over.
  if (ssl) SSL_free(ssl);
  closeSocket(sock);
  return ok;
}
#endif

}  // namespace pelunix::serve

#pragma once
// How long and how much one visitor may take of the server. Every connection waits for its
// bytes without holding a thread, so a client that sends a byte every few seconds, or nothing
// at all, costs only its socket and a little memory until its deadline closes it.
#include <chrono>
#include <cstddef>

namespace pelunix::serve {

struct ConnectionLimits {
  std::chrono::milliseconds request{5000};  // the request line, headers and body, in all
                                            // (the first one's TLS handshake too)
  std::chrono::milliseconds idle{2000};     // waiting for the next request on a kept connection
  std::chrono::milliseconds answer{60000};  // the whole answer to one request
  std::chrono::milliseconds linger{1000};   // reading what a refused client still sends
  std::size_t requestsPerConnection = 20;
  // A request's head: its first line, and the header lines after it in count and bytes. A
  // longer one is answered 414 (the line) or 431 (the headers) and the connection closed.
  std::size_t requestLineBytes = 8 * 1024;
  std::size_t headerLines = 100;
  std::size_t headerBytes = 16 * 1024;
  // Threads that run the connections' work (reading files, writing reports).
  std::size_t threads = 4;
};

}  // namespace pelunix::serve

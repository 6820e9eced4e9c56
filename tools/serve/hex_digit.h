#pragma once
// The value of one hex digit of a %XX escape, in a path or a form body.

namespace pelunix::serve {

// 0 to 15, or -1 for a character that is not a hex digit.
inline int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace pelunix::serve

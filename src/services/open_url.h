#pragma once
// A link button: opens its page in the device's browser.
#include <string>

#include "platform/component.h"

namespace pelunix {

class openUrl : public Behaviour<openUrl> {
 public:
  std::string_view typeName() const override { return "openUrl"; }
  std::span<const Handler> handlers() const override;

  void OpenUrl();

  std::string url;
};

}  // namespace pelunix

#pragma once
// Sharing a text through the device's text share: Share sends a fixed text, txtShare the
// current text of a label followed by a link.
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class Device;

// What a text share logs when its screen starts: whether the device's text share is there.
void reportPlugin(Device& device);

class Share : public Behaviour<Share> {
 public:
  std::string_view typeName() const override { return "Share"; }
  std::span<const Handler> handlers() const override;
  void start() override;

  void OnMouseDowd();
  static void CallShare(Device& device, const std::string& handline, const std::string& subject,
                        const std::string& text);

  std::string title;
  std::string content;
};

class txtShare : public Behaviour<txtShare> {
 public:
  std::string_view typeName() const override { return "txtShare"; }
  void fields(FieldVisitor& v) override { v.add("content", content); }
  std::span<const Handler> handlers() const override;
  void start() override;

  void OnMouseDowd();
  static void CallShare(Device& device, const std::string& handline, const std::string& subject,
                        const std::string& text);

  std::string title;
  Label* content = nullptr;
  std::string linkGame;
};

}  // namespace pelunix

#pragma once

#include "platform/core/component.h"

// Samples of the data store's named users. The game itself has no use for them.
namespace Chainkeep {

class Label;
class TextField;

/// Signs a user up or logs one in. A login leads on to the scene "LogOut".
class Loginsignin final : public Component {
 public:
  static constexpr const char* SCENE_NAME = "Loginsignin";

  Loginsignin(TextField& userName, TextField& passWord, Label& debugText)
      : userName(userName), passWord(passWord), debugText(debugText) {}

  void Login();
  void Signin();

 private:
  TextField &userName, &passWord;
  Label& debugText;
};

/// Logs the user out, and leads back to the scene "Loginsignin".
class Logout final : public Component {
 public:
  static constexpr const char* SCENE_NAME = "LogOut";

  static void LogoutUser();

 private:
  void Start() override;
};

/// Keeps the current user's name in a label.
class GetCurrentUser final : public Component {
 public:
  explicit GetCurrentUser(Label& text) : text(text) {}

  void Update() override;

 private:
  Label& text;
};

}  // namespace Chainkeep

/*
 * Tries sign-up, login and logout of named data store users, with two scenes that lead to each
 * other. Login and logout change the scene only on success, and a failure leaves the user where
 * they are.
 */
#include "devtools/tower_tests/store_user_samples.h"

#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/core/world.h"
#include "platform/net/data_store_client.h"
#include "platform/ui/text_field.h"

namespace Chainkeep {
namespace {

DataStoreClient& Store() { return Service<DataStoreClient>(); }

void ChangeScene(const std::string& from, const std::string& to) {
  // The unloading is spawned on the world, because a task owned by a component of the old scene
  // would end together with that scene.
  Spawn(World::Current(), Service<Scenes>().UnloadAsync(from));
  Service<Scenes>().Load(to);
}

// The text is logged in any case, and the label is set only if it still exists.
void Tell(const Handle<Label>& label, const std::string& text) {
  Log::Info("{}", text);
  if (label) label->SetText(text);
}

}  // namespace

void Loginsignin::Login() {
  // The answer may come after the scene has been left, so the callbacks hold a handle instead of a
  // reference.
  const Handle label(debugText);
  const auto loggedIn = [label] {
    Log::Info("ログインに成功！");
    if (label) label->SetText("ログインに成功");
    ChangeScene(SCENE_NAME, Logout::SCENE_NAME);
  };
  Log::Info("{}", userName.GetText());
  Store().LogIn(userName.GetText(), passWord.GetText(), loggedIn,
                [label](const BackendError& error) { Tell(label, "ログインに失敗: " + error.message); });
}

void Loginsignin::Signin() {
  const Handle label(debugText);
  Log::Info("{}", userName.GetText());
  Store().SignUp(
      userName.GetText(), passWord.GetText(), [label] { Tell(label, "新規登録に成功"); },
      [label](const BackendError& error) { Tell(label, "新規登録に失敗: " + error.message); });
}

void Logout::Start() {
  const std::optional<std::string>& currentUser = Store().CurrentUser();
  Log::Info("{}", currentUser ? "ログイン中のユーザー: " + *currentUser : "未ログインまたは取得に失敗");
}

// Captures nothing and needs no instance, so a button can call it directly.
void Logout::LogoutUser() {
  const auto loggedOut = [] {
    Log::Info("ログアウトに成功");
    ChangeScene(SCENE_NAME, Loginsignin::SCENE_NAME);
  };
  Store().LogOut(loggedOut,
                 [](const BackendError& error) { Log::Info("ログアウトに失敗: {}", error.message); });
}

// Reads the user anew in each update, so a login or logout shows without any notice.
void GetCurrentUser::Update() { text.SetText("CurrentUser:" + Store().CurrentUser().value_or(" nothing")); }

}  // namespace Chainkeep

#pragma once
// Fixture of the message dialog tests: installs the dialog presenter, so
// that oMessages shows the real message forms, which the tests drive with
// the window test driver.

#include <functional>

#include "controls/message_forms/dialog_presenter.h"
#include "controls/message_forms/message_form.h"
#include "foundation/trace/language.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

// Runs fn on the next message form once it is on the screen.
inline void whenDialogShows(std::function<void(MessageForm*)> fn) { whenFormShows<MessageForm>(std::move(fn)); }

// The buttons of a message form by name.
inline TControl* button(MessageForm* form, const char* name) {
  return find<TControl>(form, QString::fromLatin1(name));
}

class DialogFixture : public ControlsFixture {
 protected:
  DialogFixture() { Hook<MessagePresenter>::install(&presenter); }
  ~DialogFixture() override {
    Hook<MessagePresenter>::install(nullptr);
    Sprache = 1;
  }

  DialogPresenter presenter;
};

}  // namespace qy::test

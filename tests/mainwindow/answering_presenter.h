#pragma once
// The message forms as the operator meets them: each form shows, is noted
// (heading and text), kept as a picture when the next name of pictures is
// not empty, then answered with the answer key (Enter unless a test chose
// Escape). onShow runs once, at the next form, while it is on the screen;
// eachShow at every form; onAsk once, when the program asks for the next
// form, before it shows (keys typed then wait for it).

#include <QStringList>
#include <functional>

#include "controls/message_forms/dialog_presenter.h"
#include "controls/message_forms/message_form.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

struct AnsweringPresenter : MessagePresenter {
  MessageAnswer present(const MessageRequest& request) override {
    if (onAsk) std::exchange(onAsk, {})();
    whenFormShows<MessageForm>([this](MessageForm* f) {
      shown << f->Label1->Caption() + QStringLiteral(": ") + f->Label2->Caption();
      if (const QString name = pictures.isEmpty() ? QString() : pictures.takeFirst(); !name.isEmpty())
        saveScreen(f, name);
      if (eachShow) eachShow();
      if (onShow) std::exchange(onShow, {})();
      pressKey(f, answerKey);
    });
    return dialogs.present(request);
  }
  DialogPresenter dialogs;
  QStringList shown;
  QStringList pictures;
  std::function<void()> onShow;
  std::function<void()> eachShow;
  std::function<void()> onAsk;
  int answerKey = Qt::Key_Return;
};

}  // namespace qy::test

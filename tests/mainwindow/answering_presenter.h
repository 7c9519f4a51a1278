#pragma once
// The message forms as the operator meets them: each form shows, is noted
// (heading and text), kept as a picture when the next name of pictures is
// not empty, then answered with Enter. onShow runs once, at the next form,
// while it is on the screen; eachShow at every form.

#include <QStringList>
#include <functional>

#include "controls/message_forms/dialog_presenter.h"
#include "controls/message_forms/message_form.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

struct AnsweringPresenter : MessagePresenter {
  MessageAnswer present(const MessageRequest& request) override {
    whenFormShows<MessageForm>([this](MessageForm* f) {
      shown << f->Label1->Caption() + QStringLiteral(": ") + f->Label2->Caption();
      if (const QString name = pictures.isEmpty() ? QString() : pictures.takeFirst(); !name.isEmpty())
        saveScreen(f, name);
      if (eachShow) eachShow();
      if (onShow) std::exchange(onShow, {})();
      pressKey(f, Qt::Key_Return);
    });
    return dialogs.present(request);
  }
  DialogPresenter dialogs;
  QStringList shown;
  QStringList pictures;
  std::function<void()> onShow;
  std::function<void()> eachShow;
};

}  // namespace qy::test

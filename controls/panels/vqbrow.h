#pragma once
// TvqBrow: the list panel of every list window. The record browser fills
// it in; the control library knows of it what its controls ask: the window
// whose scaling it follows.

#include "controls/panels/vqpanel.h"
#include "platform/widgets/component_ref.h"

class TvqForm;

class TvqBrow : public TvqPaintPanel {
 public:
  explicit TvqBrow(TComponent* AOwner) : TvqPaintPanel(AOwner) {}

  // The scaling window given to the panel, else its owner when that is a
  // window of the program.
  TvqForm* GetSkalForm() const;
  void SetSkalForm(TvqForm* form) { skalForm_.reset(form); }

 private:
  qy::ComponentRef<TvqForm> skalForm_;
};

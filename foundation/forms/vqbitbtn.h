#pragma once
// TvqBitBtn: the program's button with a kind (vqKind) that brings its
// caption, glyph, modal result and Default/Cancel flags: Default for bkYes,
// Cancel for bkCancel and bkNo. A bkClose button closes its form; the
// others click as a plain button. vqKindQy5 is the kind the newer layout
// restyles the button to.
//
// Only the kinds the message dialogs use are here.

#include "platform/widgets/button.h"

enum TvqBitBtnKind { bkCustom, bkYes, bkNo, bkCancel, bkClose, bkWeiter, bkGAmpelgelb };

class TvqBitBtn : public TBitBtn {
 public:
  explicit TvqBitBtn(TComponent* AOwner);

  TvqBitBtnKind vqKind() const { return vqKind_; }
  void SetvqKind(TvqBitBtnKind kind);
  TvqBitBtnKind vqKindQy5() const { return vqKindQy5_; }
  void SetvqKindQy5(TvqBitBtnKind kind) { vqKindQy5_ = kind; }

  void Click() override;

 private:
  TvqBitBtnKind vqKind_ = bkCustom;
  TvqBitBtnKind vqKindQy5_ = bkCustom;
};

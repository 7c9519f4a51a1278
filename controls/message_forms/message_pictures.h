#pragma once
// The pictures of the message dialogs, drawn once per call: a white
// question mark on a blue rounded square (64 x 64), a white letter i on an
// orange circle (64 x 64), a black exclamation mark on an orange triangle
// and a white one on a red triangle (both 60 x 61).

#include <QImage>

namespace qy {

enum class MessagePicture { Question, Hint, Attention, Error };

QImage messagePicture(MessagePicture picture);

}  // namespace qy

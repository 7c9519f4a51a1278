#include "tests/desktop/screen_text.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/fixtures/desktop/child_process.h"

namespace qy::test::desktop {

namespace {

// The enlargement text is read at first.
constexpr int scale = 3;

// Runs tesseract over the picture, enlarged `by` times first; its output in the format asked for ("" plain text,
// "tsv" words with their places).
QString runTesseract(const QImage& picture, int by, const QString& format, QString* error) {
  // The tesseract models are trained on text of about 30 pixels. The
  // colours stay: tesseract's own threshold parts text from background
  // better in them than in grey, where a marked row or a panel of another
  // shade would fall on the text's side.
  const QImage enlarged = picture.scaled(picture.size() * by, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/area.png");
  enlarged.save(file);
  // One thread: on a busy machine tesseract's threads wait on each other.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
  const QString out = dir.path() + QStringLiteral("/text");
  QStringList arguments{file, out, QStringLiteral("--psm"), QStringLiteral("6"), QStringLiteral("-l"), QStringLiteral("eng")};
  if (!format.isEmpty()) arguments << format;
  // A child of the test's own, which ends with the test however it ends.
  ChildProcess tesseract;
  const bool started = tesseract.start(QStringLiteral("tesseract"), arguments, env, dir.path() + QStringLiteral("/log"));
  int code = -1;
  if (started)
    if (const std::optional<int> ended = tesseract.waitForExit(120000)) code = *ended;
  QFile text(out + (format.isEmpty() ? QStringLiteral(".txt") : u'.' + format));
  if (code != 0 || !text.open(QIODevice::ReadOnly)) {
    if (error)
      *error = QStringLiteral("tesseract did not read the picture: ") +
               (!started ? tesseract.error()
                         : code == -1 ? QStringLiteral("it took over 120 s") : QStringLiteral("exit code %1").arg(code)) +
               u'\n' + tesseract.logTail();
    return QString();
  }
  return QString::fromUtf8(text.readAll());
}

// The lines of a text that hold words, each split into its words.
QList<QStringList> wordsOf(const QString& text) {
  QList<QStringList> lines;
  for (const QString& line : text.split(u'\n'))
    if (const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts); !words.isEmpty()) lines << words;
  return lines;
}

// What two of three readings agree on, else the first.
template <typename T>
const T& agreed(const T& a, const T& b, const T& c) {
  return b == c ? b : a;
}

// The text three readings agree on, a word or else a line at a time where
// they hold as many lines (of as many words); otherwise the first.
QString agreedText(const QString& a, const QString& b, const QString& c) {
  const QList<QStringList> wa = wordsOf(a), wb = wordsOf(b), wc = wordsOf(c);
  if (wb.size() != wa.size() || wc.size() != wa.size()) return agreed(a, b, c);
  QStringList lines;
  for (qsizetype i = 0; i < wa.size(); ++i) {
    QStringList words = agreed(wa[i], wb[i], wc[i]);
    if (wb[i].size() == wa[i].size() && wc[i].size() == wa[i].size())
      for (qsizetype j = 0; j < wa[i].size(); ++j) words[j] = agreed(wa[i][j], wb[i][j], wc[i][j]);
    lines << words.join(u' ');
  }
  return lines.join(u'\n');
}

// The readings of one picture, each enlargement read once.
class Readings {
 public:
  Readings(const QImage& picture, QString* error) : picture_(picture), error_(error) {}

  const QString& at(int by) {
    if (!texts_.contains(by)) texts_.insert(by, runTesseract(picture_, by, QString(), error_));
    return texts_[by];
  }

  // Tesseract now and then reads a digit of the screen's font as another
  // at one enlargement ("3426" for "5426") and right at the others: the
  // text is read at two, and at a third where they differ.
  QString agreed() {
    const QString first = at(scale);
    if (first.isEmpty()) return first;
    const QString second = at(scale + 1);
    if (second.isEmpty() || second == first) return first;
    return agreedText(first, second, at(scale - 1));
  }

 private:
  const QImage& picture_;
  QString* error_;
  QMap<int, QString> texts_;
};

}  // namespace

QString readScreenText(const QImage& picture, QString* error) { return Readings(picture, error).agreed(); }

QString readScreenText(const QImage& picture, const std::function<bool(const QString&)>& shows, QString* error) {
  Readings readings(picture, error);
  const QString agreed = readings.agreed();
  if (shows(agreed)) return agreed;
  for (const int by : {scale, scale + 1, scale - 1, scale + 2})
    if (const QString& text = readings.at(by); shows(text)) return text;
  return agreed;
}

QRect findScreenWord(const QImage& picture, const QString& start, QString* error) {
  // Looked for at one enlargement after the other, as a word tesseract
  // misreads at one it reads right at another.
  for (const int by : {scale, scale + 1, scale - 1}) {
    // The columns of a word's line: level, page, block, paragraph, line,
    // word, left, top, width, height, confidence, text.
    for (const QString& line : runTesseract(picture, by, QStringLiteral("tsv"), error).split(u'\n')) {
      const QStringList c = line.split(u'\t');
      if (c.size() == 12 && c[0] == u"5" && c[11].startsWith(start))
        return QRect(c[6].toInt() / by, c[7].toInt() / by, c[8].toInt() / by, c[9].toInt() / by);
    }
  }
  return QRect();
}

bool screenShows(const QString& text, const QString& word) {
  const auto plain = [](QString s) {
    for (QChar& c : s) {
      if (c == u'O' || c == u'@' || c == QChar(0x00D8) || c == QChar(0x00F8)) c = u'0';
      else if (c == u'I' || c == u'l' || c == u'|') c = u'1';
      else if (c == u'S') c = u'5';
    }
    return s;
  };
  return plain(text).contains(plain(word));
}

long long numberBefore(const QString& text, const QString& word) {
  // Tesseract reads capitals after a number now and then as small letters
  // ("44 Qso"), and now and then sees a stray letter between two ("QSsO").
  QStringList letters;
  for (const QChar c : word) letters << QRegularExpression::escape(QString(c));
  const QRegularExpression pattern(QStringLiteral("(\\d+)\\s*") + letters.join(QStringLiteral("[a-z]?")),
                                   QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(text);
  return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

}  // namespace qy::test::desktop

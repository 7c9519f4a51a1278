#include "tests/desktop/screen_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace qy::test::desktop {

namespace {

constexpr int scale = 3;

// Runs tesseract over the picture, enlarged first; its output in the format asked for ("" plain text, "tsv" words with
// their places).
QString runTesseract(const QImage& picture, const QString& format, QString* error) {
  // The tesseract models are trained on text of about 30 pixels. The
  // colours stay: tesseract's own threshold parts text from background
  // better in them than in grey, where a marked row or a panel of another
  // shade would fall on the text's side.
  const QImage enlarged = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/area.png");
  enlarged.save(file);
  QProcess tesseract;
  // One thread: on a busy machine tesseract's threads wait on each other.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
  tesseract.setProcessEnvironment(env);
  QStringList arguments{file, QStringLiteral("stdout"), QStringLiteral("--psm"), QStringLiteral("6"),
                        QStringLiteral("-l"), QStringLiteral("eng")};
  if (!format.isEmpty()) arguments << format;
  tesseract.start(QStringLiteral("tesseract"), arguments);
  if (!tesseract.waitForFinished(60000) || tesseract.exitCode() != 0) {
    if (error)
      *error = QStringLiteral("tesseract did not read the picture: ") + tesseract.errorString() +
               QString::fromLocal8Bit(tesseract.readAllStandardError());
    tesseract.kill();
    tesseract.waitForFinished(5000);
    return QString();
  }
  return QString::fromUtf8(tesseract.readAllStandardOutput());
}

}  // namespace

QString readScreenText(const QImage& picture, QString* error) { return runTesseract(picture, QString(), error); }

QRect findScreenWord(const QImage& picture, const QString& start, QString* error) {
  // The columns of a word's line: level, page, block, paragraph, line,
  // word, left, top, width, height, confidence, text.
  for (const QString& line : runTesseract(picture, QStringLiteral("tsv"), error).split(u'\n')) {
    const QStringList c = line.split(u'\t');
    if (c.size() == 12 && c[0] == u"5" && c[11].startsWith(start))
      return QRect(c[6].toInt() / scale, c[7].toInt() / scale, c[8].toInt() / scale, c[9].toInt() / scale);
  }
  return QRect();
}

bool screenShows(const QString& text, const QString& word) {
  const auto plain = [](QString s) {
    for (QChar& c : s) {
      if (c == u'O' || c == u'@' || c == QChar(0x00D8) || c == QChar(0x00F8)) c = u'0';
      else if (c == u'I' || c == u'l' || c == u'|') c = u'1';
    }
    return s;
  };
  return plain(text).contains(plain(word));
}

long long numberBefore(const QString& text, const QString& word) {
  // Tesseract reads capitals after a number now and then as small letters
  // ("44 Qso").
  const QRegularExpression pattern(QStringLiteral("(\\d+)\\s*") + QRegularExpression::escape(word),
                                   QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(text);
  return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

}  // namespace qy::test::desktop

#pragma once
// The desktop's default mail program as the web service finds it, made up
// for a test: a script "xdg-mime" first on PATH names a desktop entry in
// the private data folder's applications, whose Exec line is the given
// one (no entry when empty); the program it would start is recorded
// instead.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/desktop/program_start.h"

namespace qy::test {

struct RecordingStarter : ProgramStarter {
  bool start(const QString& program, const QStringList& arguments) const override {
    started << (QStringList{program} + arguments);
    return true;
  }
  mutable QList<QStringList> started;
};

class MailProgram {
 public:
  explicit MailProgram(const QString& exec) : path_(qgetenv("PATH")) {
    const QString entry = QStringLiteral("testmail.desktop");
    QFile script(bin_.path() + QStringLiteral("/xdg-mime"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(exec.isEmpty() ? "#!/bin/sh\nexit 4\n" : "#!/bin/sh\necho " + entry.toLatin1() + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin_.path().toLocal8Bit() + ':' + path_);
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(apps);
    desktopFile_ = apps + u'/' + entry;
    QFile desktop(desktopFile_);
    EXPECT_TRUE(desktop.open(QIODevice::WriteOnly));
    desktop.write("[Desktop Entry]\nType=Application\nName=Mail\nExec=" + exec.toUtf8() + "\n");
    Hook<ProgramStarter>::install(&starter);
  }
  ~MailProgram() {
    Hook<ProgramStarter>::install(nullptr);
    QFile::remove(desktopFile_);
    qputenv("PATH", path_);
  }
  MailProgram(const MailProgram&) = delete;
  MailProgram& operator=(const MailProgram&) = delete;

  RecordingStarter starter;

 private:
  QByteArray path_;
  QTemporaryDir bin_;
  QString desktopFile_;
};

}  // namespace qy::test

#pragma once
// TWebSS (one instance, oWebSS): the program's web service. It downloads
// the files of the update with a memo of the last download, tells every
// window when a download has ended (message 33227, word parameter 1 after
// success, 0 after failure), opens web and mail addresses on the desktop,
// and hands a mail with attached files to the mail program. It is the
// installed qy::WebAccess, so the lower folders open their addresses
// through it.

#include <QString>

#include "foundation/services/ssobject.h"
#include "foundation/web_access.h"
#include "mainwindow/web/progress_views.h"

class TWebSS : public Tssobject, public qy::WebAccess {
 public:
  // Fetches fileURL into FileName through oInetSS (see there for
  // mittimeout, the progress and asize). Unless Neulesenerzwingen is set, a
  // repeat of the last successful address (letter case aside) fetches
  // nothing while its file still exists: it answers true when FileName is
  // that file, and otherwise renames that file to FileName (a download
  // follows when the rename fails). Only a real download is announced.
  bool ReadFile(const QString& fileURL, const QString& FileName, int mittimeout,
                qy::ProgressText* lFortschritt, qy::ProgressBar* Fortschritt, int asize,
                bool Neulesenerzwingen);

  // Every "Ø" becomes "0" first; then as qy::WebAccess: a plain mail
  // address opens as a mail link, http, https and mailto addresses open as
  // they are, an existing local file or folder (absolute path or file URL)
  // opens on the desktop, other schemes are refused.
  void Go2Internet(const QString& s) const override;

  // Hands a mail to the mail program. A named attachment that does not
  // exist shows "Datei nicht gefunden" and the quoted name and answers
  // false. Attachments go to the clipboard as files. A default mail program
  // whose command names thunderbird is started with "-compose" and one
  // argument naming receiver, attachments, subject and text; any other
  // gets the mail link (receiver, subject, text; every part
  // percent-encoded) through the desktop, after a hint that the attachment
  // is to be pasted (Ordneroffen adds that a folder opens beside it). True
  // when the mail program was started. A receiver named "SMTP:<address>"
  // gets the address alone. FromName, FromAdress, ToName, the display names
  // and ShowDialog take no part.
  bool SendMail(const QString& Subject, const QString& Mailtext, const QString& FromName,
                const QString& FromAdress, const QString& ToName, const QString& ToAdress,
                const QString& AttachedFileName, const QString& DisplayFileName,
                const QString& AttachedFileName2, const QString& DisplayFileName2,
                bool ShowDialog, bool Ordneroffen) override;

  // The command line of the desktop's default mail program: the Exec line
  // of the application that `xdg-mime query default
  // x-scheme-handler/mailto` names (its desktop-file name when that has no
  // readable entry); empty when there is none.
  QString GetDefaultMailApplication() const;

  // Lower-cased address of the last successful download, and its file
  // (empty after a failed download).
  QString lastineturl;
  QString lastinetfile;

 private:
  // The memo's answer for a repeated address; false when a download must
  // follow.
  bool servedFromMemo(const QString& FileName);
};

// Created by the main-window layer; nullptr outside it.
extern TWebSS* oWebSS;

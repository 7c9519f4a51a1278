#pragma once
// TInetSS (one instance, oInetSS): fetches one web resource into a local
// file. The transport is libcurl: HTTPS with the certificate and the host
// name checked, never a fall-back to an unsecured connection; plain HTTP
// only to this machine (127.0.0.0/8, ::1, localhost), where a test server
// answers. Proxies come from the usual environment variables.
//
// The data goes to a temporary file beside the target, which replaces the
// target only after a complete answer with a 2xx status. Anything else (an
// error page, a connection that ends early, a refused address, a folder
// that cannot be written) leaves the target as it was, new or old, and
// answers false.

#include <QString>

#include "foundation/services/ssobject.h"
#include "mainwindow/web/progress_views.h"

class TInetSS : public Tssobject {
 public:
  TInetSS();
  ~TInetSS() override;

  // Fetches fileURL into FileName. mittimeout (ms; 0 or less: 60,000, and
  // 50,000 for any address containing "qrz") bounds the connect and every
  // pause of the data. asize is the expected size in thousands of bytes
  // (0: 10) until the server names the real one. The label shows
  // "<received> von <expected> Byte" and the bar follows the bytes; for
  // downloads of 100,000 bytes or more both (and the waiting events, which
  // run at each refresh) move only every 10,000 bytes, and the count of the
  // last bytes shows at the end. At the end the bar stands at its maximum
  // when data arrived, else at 0.
  bool _GetInetFile(const QString& fileURL, const QString& FileName, int mittimeout,
                    qy::ProgressText* lFortschritt, qy::ProgressBar* Fortschritt, int asize);
};

// Created by the main-window layer; nullptr outside it.
extern TInetSS* oInetSS;

namespace qy {

// Whether the transport fetches from this address: https to any host, http
// only to this machine.
bool mayFetchFrom(const QString& url);

}  // namespace qy

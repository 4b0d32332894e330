#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkReply;

// A GET that continues a partial file: it asks for the bytes from `offset` on (the whole file
// when `offset` is 0) and is dropped when nothing arrives for `silenceMs`.
QNetworkRequest RangeRequest(const QUrl& url, qint64 offset, int silenceMs, const QString& agent);

// The HTTP status of an answer, 0 when the server gave none.
int HttpStatus(const QNetworkReply* reply);

// True when the answer is the range asked for: a 206 whose Content-Range starts at `offset`.
// Any other answer is not the rest of the partial file (a 200 is the whole file again).
bool ContinuesAt(const QNetworkReply* reply, qint64 offset);

/*
 * Builds GET requests that resume a partial download and checks whether a reply really is the
 * requested remainder.
 */
#include "RangeRequest.h"

#include <QNetworkReply>
#include <QRegularExpression>

namespace {

// Where a partial answer starts ("Content-Range: bytes 1000-1999/2000"), or -1.
qint64 RangeStart(const QNetworkReply* reply) {
    // Compiled once and anchored at the start, so "bytes 1000-1999/2000" gives 1000, while a
    // missing header (empty text) gives -1.
    static const QRegularExpression pattern(QStringLiteral("^bytes (\\d+)-"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromLatin1(reply->rawHeader("Content-Range")));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

}  // namespace

QNetworkRequest RangeRequest(const QUrl& url, qint64 offset, int silenceMs, const QString& agent) {
    QNetworkRequest request(url);
    request.setTransferTimeout(silenceMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    // At offset 0 no Range header is sent, so the server returns the whole file.
    if (offset > 0) {
        // Open-ended: offset 1000 becomes "bytes=1000-".
        request.setRawHeader("Range", "bytes=" + QByteArray::number(offset) + '-');
    }
    return request;
}

int HttpStatus(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool ContinuesAt(const QNetworkReply* reply, qint64 offset) {
    return HttpStatus(reply) == 206 && RangeStart(reply) == offset;
}

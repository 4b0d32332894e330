#include "Mp3Check.h"

#include "platform/MediaError.h"
#include "platform/Mp3Decoder.h"

namespace {

QString Seconds(qint64 ms) {
    return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral(" s");
}

}  // namespace

QString Mp3Problem(const QString& path, qint64 minimumMs) {
    try {
        const Mp3Decoder decoder(path);
        if (decoder.LengthMs() < minimumMs) {
            return QStringLiteral("it lasts %1, less than where its last ayah starts (%2)")
                .arg(Seconds(decoder.LengthMs()), Seconds(minimumMs));
        }
        return {};
    } catch (const MediaError& error) {
        // The decoder names the file first; the caller names it as the reader knows it.
        return QString::fromUtf8(error.what()).mid(path.size() + 2);
    }
}

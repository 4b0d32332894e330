/*
 * Tests the range request against a local HTTP server that serves 4000 bytes. Each case sends a
 * request from an offset, waits for the reply in its own event loop, and checks three things: the
 * Range header the server received, whether ContinuesAt takes the reply as the rest of a partial
 * file of held bytes, and the status.
 */
#include "LocalHttpServer.h"
#include "RangeRequest.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

using Behaviour = LocalHttpServer::Behaviour;

// Whether the answer to a request from `asked` on is taken as the rest of a partial file
// that holds `held` bytes, and the Range header the server was sent.
TEST(RangeRequest, AnswerContinuesThePartOnlyFromWhereItEnds) {
    struct Case {
        const char* what;
        Behaviour behaviour;
        qint64 asked;
        qint64 held;
        QByteArray range;
        bool continues;
    } cases[] = {
        {"the range asked for", Behaviour::Normal, 1200, 1200, "bytes=1200-", true},
        {"a range from elsewhere", Behaviour::Normal, 1200, 120, "bytes=1200-", false},
        {"the whole file instead", Behaviour::IgnoreRange, 1200, 1200, "bytes=1200-", false},
        {"a whole file asked for", Behaviour::Normal, 0, 0, "", false},
    };
    for (const Case& c : cases) {
        LocalHttpServer server;
        // IgnoreRange makes the server send the whole file even when a range was asked for.
        server.Serve("/file", QByteArray(4000, 'x'), c.behaviour);
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(
            RangeRequest(QUrl(server.Url("/file")), c.asked, 5000, QStringLiteral("test")));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Runs until the reply finishes, so the server and the reply are complete before the
        // checks.
        loop.exec();
        ASSERT_EQ(server.Requests().size(), 1u) << c.what;
        EXPECT_EQ(server.Requests()[0].range, c.range) << c.what;
        EXPECT_EQ(ContinuesAt(reply, c.held), c.continues) << c.what;
        // 206 comes only when a nonzero offset was asked and the server honoured it. Otherwise the
        // answer is a full 200.
        EXPECT_EQ(HttpStatus(reply), c.asked > 0 && c.behaviour == Behaviour::Normal ? 206 : 200)
            << c.what;
        delete reply;
    }
}

}  // namespace

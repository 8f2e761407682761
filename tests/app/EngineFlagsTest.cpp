// The switches the web engine starts with, from the user's QTWEBENGINE_CHROMIUM_FLAGS and
// whether the machine has a render device.

#include "EngineFlags.h"

#include "EngineSetup.h"

#include <QQuickWindow>
#include <QTest>

class EngineFlagsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chromiumFlags_data();
    void chromiumFlags();
    void quickFollowsTheEngine_data();
    void quickFollowsTheEngine();
};

void EngineFlagsTest::chromiumFlags_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("renderDevice");
    QTest::addColumn<QByteArray>("expected");

    // Every line ends with WebTransport switched off and the peer connection switches, once.
    const QByteArray peers =
        QByteArray(" --disable-blink-features=WebTransport ") + EngineFlags::PeerConnectionSwitches;
    QTest::newRow("nothing given, no GPU") << QByteArray() << false << "--disable-gpu" + peers;
    QTest::newRow("nothing given, a GPU") << QByteArray() << true << peers.trimmed();
    QTest::newRow("user flags kept, a GPU")
        << QByteArray("--enable-logging") << true << "--enable-logging" + peers;
    QTest::newRow("already given") << QByteArray("--disable-gpu") << false << "--disable-gpu" + peers;
    QTest::newRow("given among others")
        << QByteArray("--foo  --disable-gpu\t--bar") << false << "--foo  --disable-gpu\t--bar" + peers;
    QTest::newRow("a longer switch is another one") << QByteArray("--disable-gpu-compositing") << false
                                                    << "--disable-gpu-compositing --disable-gpu" + peers;
    QTest::newRow("a switch with a value is another one")
        << QByteArray("--disable-gpu-sandbox --use-gl=swiftshader") << false
        << "--disable-gpu-sandbox --use-gl=swiftshader --disable-gpu" + peers;
    QTest::newRow("blanks around") << QByteArray("  --x  ") << false << "--x --disable-gpu" + peers;
    // A user's own WebRTC policy comes before ours, so ours holds.
    QTest::newRow("a user's policy is overruled") << QByteArray("--webrtc-ip-handling-policy=default") << true
                                                  << "--webrtc-ip-handling-policy=default" + peers;
    // Chromium reads the last list of switched-off features only: WebTransport joins it.
    QTest::newRow("a user's list of Blink features")
        << QByteArray("--disable-blink-features=A --disable-blink-features=B,C --x") << true
        << QByteArray("--disable-blink-features=A --disable-blink-features=B,C,WebTransport --x ") +
               EngineFlags::PeerConnectionSwitches;
    QTest::newRow("an empty list of Blink features")
        << QByteArray("--disable-blink-features=") << true
        << QByteArray("--disable-blink-features=WebTransport ") + EngineFlags::PeerConnectionSwitches;
    // Prepared twice (a child process started by the program), the line stays the same.
    QTest::newRow("prepared twice") << "--disable-gpu" + peers << false << "--disable-gpu" + peers;
}

void EngineFlagsTest::chromiumFlags()
{
    QFETCH(QByteArray, user);
    QFETCH(bool, renderDevice);
    QFETCH(QByteArray, expected);
    QCOMPARE(EngineFlags::ChromiumFlags(user, renderDevice), expected);
}

void EngineFlagsTest::quickFollowsTheEngine_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("quickBackend");
    QTest::addColumn<QByteArray>("glIntegration");
    QTest::addColumn<bool>("software");
    QTest::addColumn<QByteArray>("expectedGlIntegration");

    QTest::newRow("engine in software: Qt Quick too, no OpenGL")
        << QByteArray("--disable-gpu") << QByteArray() << QByteArray() << true << QByteArray("none");
    QTest::newRow("the user's GL integration stands")
        << QByteArray("--disable-gpu") << QByteArray() << QByteArray("xcb_egl") << true
        << QByteArray("xcb_egl");
    QTest::newRow("the user's Qt Quick backend stands, and OpenGL with it")
        << QByteArray("--disable-gpu") << QByteArray("opengl") << QByteArray() << false << QByteArray();
    // Only a machine with a render device leaves the engine on the GPU.
    if (EngineFlags::HasRenderDevice())
        QTest::newRow("engine on the GPU: Qt Quick left alone")
            << QByteArray() << QByteArray() << QByteArray() << false << QByteArray();
}

// The page view's Qt Quick layer renders in software whenever the engine does, and then the X
// platform makes no OpenGL context, unless the user chose the backend or the integration.
void EngineFlagsTest::quickFollowsTheEngine()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, quickBackend);
    QFETCH(QByteArray, glIntegration);
    QFETCH(bool, software);
    QFETCH(QByteArray, expectedGlIntegration);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", user);
    const auto setOrUnset = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    setOrUnset("QT_QUICK_BACKEND", quickBackend);
    setOrUnset("QT_XCB_GL_INTEGRATION", glIntegration);
    qunsetenv("QSG_RHI_BACKEND");
    QQuickWindow::setSceneGraphBackend(QString());

    EngineSetup::Prepare();
    QCOMPARE(QQuickWindow::sceneGraphBackend(), software ? QStringLiteral("software") : QString());
    QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), expectedGlIntegration);
}

QTEST_GUILESS_MAIN(EngineFlagsTest)
#include "EngineFlagsTest.moc"

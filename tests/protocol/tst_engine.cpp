// The engine's commands and reply handlers, with commands captured on a
// loopback socket instead of being broadcast.
#include "protocol/countrynumbers.h"
#include "protocol/hostaddress.h"
#include "protocol/ipcamera.h"
#include "protocol/portal.h"
#include "protocol/zvrutils.h"
#include "tests/support/hostlinks.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QMetaEnum>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <algorithm>

namespace {

const QString hostMac = QStringLiteral("00:1A:2B:3C:4D:5E");
const QString hostMacLower = QStringLiteral("00:1a:2b:3c:4d:5e");

QByteArray withBody(const QByteArray &body)
{
    return QByteArray::number(body.size()) + ',' + body;
}

QByteArray reply(const QByteArray &body, const QString &dst = hostMacLower)
{
    const QByteArray payload = ZVRUtils::encrypt(withBody(body));
    QByteArray d;
    d.append(char(payload.size() >> 8)).append(char(payload.size() & 0xff));
    d.append(ZVRUtils::macBytes(dst)).append(QByteArray(6, '\x11')).append(payload);
    return d;
}

struct Sent {
    QByteArray dst, src, plain;
    QHostAddress from;
};

}  // namespace

class tst_engine : public QObject
{
    Q_OBJECT

private:
    ZVRUtils *engine = nullptr;
    QUdpSocket *capture = nullptr;

    // Every command the engine sent since the last call.
    QList<Sent> sent()
    {
        QList<Sent> out;
        QTest::qWait(1);
        for (int round = 0; round < 50 && !capture->hasPendingDatagrams(); ++round)
            if (!capture->waitForReadyRead(5))
                break;
        while (capture->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = capture->receiveDatagram();
            const QByteArray d = datagram.data();
            out.append(
                {d.mid(2, 6), d.mid(8, 6), ZVRUtils::decrypt(d.mid(14)), datagram.senderAddress()});
        }
        return out;
    }

    // The one camera of most tests, listed as a broadcast scan would list it.
    void listCamera(const QByteArray &mac = "00:aa:bb:cc:dd:ee",
                    const QByteArray &model = "KSM-271E")
    {
        engine->handleDatagram(reply("1;M=" + mac + ";D=" + model + ";I=10.0.0.5"));
    }

    // The computer's interfaces from now on, as a search and every later
    // command read them.
    QList<hostLink> links;
    void hostHas(const QList<hostLink> &now)
    {
        links = now;
        setHostLinkSource([this] { return links; });
    }

    // The replies of the camera 00:aa:bb:cc:dd:ee as they arrive on an
    // interface.
    void arrives(const QByteArray &body, int interfaceIndex, const QString &dst = hostMacLower)
    {
        engine->handleDatagram(reply(body, dst), interfaceIndex);
    }

private slots:
    void init()
    {
        hostHas({});
        IPCameraList.clear();
        host_mac_str = {hostMac};
        supportType = QStringLiteral("ALL");
        engine = new ZVRUtils;
        capture = new QUdpSocket;
        QVERIFY(capture->bind(QHostAddress::LocalHost, 0));
        engine->setCommandTarget(QHostAddress::LocalHost, capture->localPort());
    }

    void cleanup()
    {
        delete capture;
        delete engine;
        setHostLinkSource({});
    }

    void defaultsTargetTheBroadcastAddress()
    {
        ZVRUtils fresh;
        QCOMPARE(fresh.commandAddress(), QHostAddress(QHostAddress::Broadcast));
        QCOMPARE(fresh.commandPort(), quint16(5978));
        QVERIFY(!fresh.defaultIpSeen);
        QVERIFY(!fresh.broadcastScan);
    }

    void broadcastScan()
    {
        engine->ZVRScanDevice(hostMac, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        QVERIFY(engine->broadcastScan);
        const QList<Sent> s = sent();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).plain, QByteArray("27,1;M=FF:FF:FF:FF:FF:FF;D=ALL"));
        QCOMPARE(s.at(0).dst, QByteArray::fromHex("FFFFFFFFFFFF"));
        QCOMPARE(s.at(0).src, QByteArray::fromHex("001A2B3C4D5E"));

        engine->ZVRScanDevice(hostMacLower, QStringLiteral("ALL"),
                              QStringLiteral("00:aa:bb:cc:dd:ee"));
        QVERIFY(!engine->broadcastScan);
        QCOMPARE(sent().size(), 1);
    }

    void newCameraIsAskedForItsInfoRecord()
    {
        engine->ZVRScanDevice(hostMac, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        sent();
        QSignalSpy found(engine, &ZVRUtils::foundDevice);
        listCamera();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).at(0).toInt(), 0);
        QCOMPARE(IPCameraList.size(), 1);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStatePassword));
        QCOMPARE(IPCameraList.at(0).hostMac, hostMacLower);
        QList<Sent> s = sent();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).plain, withBody("2;M=00:aa:bb:cc:dd:ee;D=KSM-271E"));
        QCOMPARE(s.at(0).src, QByteArray::fromHex("001A2B3C4D5E"));
        QCOMPARE(s.at(0).dst, QByteArray::fromHex("00aabbccddee"));

        // The same camera again: refreshed, announced, not asked again.
        engine->handleDatagram(reply("1;M=00:aa:bb:cc:dd:ee;D=KSM-271E;I=10.0.0.6"));
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(1).at(0).toInt(), 0);
        QCOMPARE(IPCameraList.size(), 1);
        QCOMPARE(IPCameraList.at(0).ip, QStringLiteral("10.0.0.6"));
        QCOMPARE(sent().size(), 0);
    }

    void scanToOneCameraAsksNothing()
    {
        engine->ZVRScanDevice(hostMac, QStringLiteral("ALL"), QStringLiteral("00:aa:bb:cc:dd:ee"));
        sent();
        listCamera();
        QCOMPARE(IPCameraList.size(), 1);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateIdle));
        QCOMPARE(sent().size(), 0);
    }

    void refusedScanReplies_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::newRow("other model")
            << "KSM-271E" << QByteArray("1;M=00:aa:bb:cc:dd:ee;D=KSM-273E") << "unsupport device!";
        QTest::newRow("broadcast address") << "ALL" << QByteArray("1;M=FF:FF:FF:FF:FF:FF;D=X")
                                           << "handleScanResponse:: MAC_Addr = FF:FF:FF:FF:FF:FF";
        QTest::newRow("no address")
            << "ALL" << QByteArray("1;D=X;I=1.2.3.4") << "handleScanResponse:: MAC_Addr = ";
        QTest::newRow("empty address")
            << "ALL" << QByteArray("1;M=;D=X") << "handleScanResponse:: MAC_Addr = ";
        // Only the shape of a hardware address lists a camera.
        const QString shape = QStringLiteral("handleScanResponse:: M item is no hardware address.");
        QTest::newRow("five pairs") << "ALL" << QByteArray("1;M=00:aa:bb:cc:dd;D=X") << shape;
        QTest::newRow("seven pairs")
            << "ALL" << QByteArray("1;M=00:aa:bb:cc:dd:ee:ff;D=X") << shape;
        QTest::newRow("dashes") << "ALL" << QByteArray("1;M=00-aa-bb-cc-dd-ee;D=X") << shape;
        QTest::newRow("not hexadecimal")
            << "ALL" << QByteArray("1;M=00:aa:bb:cc:dd:eg;D=X") << shape;
        QTest::newRow("blank in a pair")
            << "ALL" << QByteArray("1;M=00:aa:bb:cc:dd: e;D=X") << shape;
        QTest::newRow("colons out of place")
            << "ALL" << QByteArray("1;M=0:0aa:bb:cc:dd:ee;D=X") << shape;
        QTest::newRow("trailing blank")
            << "ALL" << QByteArray("1;M=00:aa:bb:cc:dd:ee ;D=X") << shape;
        QTest::newRow("markup") << "ALL" << QByteArray("1;M=<b>camera</b>;D=X") << shape;
    }
    void refusedScanReplies()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        supportType = type;
        QSignalSpy found(engine, &ZVRUtils::foundDevice);
        QTest::ignoreMessage(QtDebugMsg, reason.toUtf8().constData());
        QTest::ignoreMessage(QtDebugMsg, "not a new device!");
        engine->handleDatagram(reply(body));
        QCOMPARE(found.size(), 0);
        QVERIFY(IPCameraList.isEmpty());
    }

    void addressInEitherCaseIsListed()
    {
        listCamera("00:aa:bb:cc:dd:ee");
        listCamera("00:AA:BB:CC:DD:EF");
        listCamera("0a:Bc:dE:F0:12:9f");
        QCOMPARE(IPCameraList.size(), 3);
        QCOMPARE(IPCameraList.at(2).mac, QStringLiteral("0a:Bc:dE:F0:12:9f"));
    }

    // A host that makes up cameras fills the list to its cap and no
    // further; each listed camera costs one info request, the rest nothing,
    // and the log says so in a few lines.
    void listStopsAtTheCap()
    {
        logCapture log;
        const auto fullLines = [&log] {
            return int(std::count_if(log.lines.cbegin(), log.lines.cend(), [](const QString &m) {
                return m.startsWith(QLatin1String("camera list full:"));
            }));
        };
        const auto mac = [](int i) {
            return QStringLiteral("02:00:00:00:%1:%2")
                .arg(i >> 8, 2, 16, QLatin1Char('0'))
                .arg(i & 0xff, 2, 16, QLatin1Char('0'))
                .toLatin1();
        };
        engine->ZVRScanDevice(hostMac, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        sent();
        QSignalSpy found(engine, &ZVRUtils::foundDevice);
        for (int i = 0; i < ZVRUtils::maxCameras + 150; ++i)
            listCamera(mac(i));
        QCOMPARE(IPCameraList.size(), int(ZVRUtils::maxCameras));
        QCOMPARE(found.size(), int(ZVRUtils::maxCameras));
        // The first refusal, then the 10th and the 100th.
        QCOMPARE(fullLines(), 3);
        QList<Sent> s = sent();
        QCOMPARE(s.size(), int(ZVRUtils::maxCameras));
        QCOMPARE(s.last().dst,
                 ZVRUtils::macBytes(QString::fromLatin1(mac(ZVRUtils::maxCameras - 1))));

        // Listed cameras still answer at the cap.
        const int last = ZVRUtils::maxCameras - 1;
        engine->handleDatagram(reply("1;M=" + mac(last) + ";D=KSM-271E;I=10.0.0.99"));
        QCOMPARE(found.size(), int(ZVRUtils::maxCameras) + 1);
        QCOMPARE(found.last().at(0).toInt(), last);
        QCOMPARE(IPCameraList.at(last).ip, QStringLiteral("10.0.0.99"));
        QSignalSpy info(engine, &ZVRUtils::gotPassword);
        engine->handleDatagram(
            reply("2;M=" + mac(last) + ";D=KSM-271E;P=" + QByteArray("pw").toBase64()));
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.at(0).at(0).toInt(), last);

        // A new search empties the list: a camera listed before comes back
        // at its new place, and the count of refusals starts again.
        IPCameraList.clear();
        listCamera(mac(last));
        listCamera(mac(3));
        QCOMPARE(IPCameraList.size(), 2);
        QCOMPARE(IPCameraList.at(0).mac, QString::fromLatin1(mac(last)));
        engine->handleDatagram(reply("2;M=" + mac(3) + ";D=KSM-271E"));
        QCOMPARE(info.size(), 2);
        QCOMPARE(info.last().at(0).toInt(), 1);
        s = sent();
        QCOMPARE(s.size(), 2);
        for (int i = 2; i <= ZVRUtils::maxCameras; ++i)
            listCamera(mac(1000 + i));
        QCOMPARE(IPCameraList.size(), int(ZVRUtils::maxCameras));
        QCOMPARE(fullLines(), 4);
        // Replies still find their camera by its place in the new list.
        engine->handleDatagram(reply("2;M=" + mac(last) + ";D=KSM-271E"));
        engine->handleDatagram(
            reply("2;M=" + mac(1000 + ZVRUtils::maxCameras - 1) + ";D=KSM-271E"));
        engine->handleDatagram(reply("2;M=" + mac(7) + ";D=KSM-271E"));
        QCOMPARE(info.size(), 4);
        QCOMPARE(info.at(2).at(0).toInt(), 0);
        QCOMPARE(info.at(3).at(0).toInt(), last);
    }

    void modelFilterIsExact()
    {
        supportType = QStringLiteral("KSM-271E");
        listCamera("00:aa:bb:cc:dd:01", "KSM-271E");
        listCamera("00:aa:bb:cc:dd:02", "ksm-271e");
        listCamera("00:aa:bb:cc:dd:03", "ALL");
        QCOMPARE(IPCameraList.size(), 1);
    }

    void defaultAddressIsNoticedEvenWhenRefused()
    {
        supportType = QStringLiteral("KSM-271E");
        engine->handleDatagram(reply("1;M=00:aa:bb:cc:dd:ee;D=OTHER;I=192.168.0.20"));
        QVERIFY(IPCameraList.isEmpty());
        QVERIFY(engine->defaultIpSeen);
    }

    void infoRecordMatchesByExactAddress()
    {
        listCamera();
        QSignalSpy got(engine, &ZVRUtils::gotPassword);
        engine->handleDatagram(
            reply("2;M=00:AA:BB:CC:DD:EE;D=KSM-271E;P=" + QByteArray("x").toBase64()));
        QCOMPARE(got.size(), 0);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateIdle));

        engine->handleDatagram(
            reply("2;M=00:aa:bb:cc:dd:ee;D=KSM-271E;P=" + QByteArray("abc123").toBase64()));
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.at(0).at(0).toInt(), 0);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStatePasswordSeen));
        QCOMPARE(IPCameraList.at(0).password, QByteArray("abc123"));

        // Matched by the address's 17 characters; what follows them does
        // not become the camera's address.
        engine->handleDatagram(reply("2;M=00:aa:bb:cc:dd:ee<b>x</b>;D=KSM-271E"));
        QCOMPARE(got.size(), 2);
        QCOMPARE(IPCameraList.at(0).mac, QStringLiteral("00:aa:bb:cc:dd:ee"));

        QTest::ignoreMessage(QtDebugMsg, "ZVRUtils::handlePasswordResponse, bad password msg.");
        engine->handleDatagram(reply("2;D=KSM-271E"));
        QCOMPARE(got.size(), 2);
    }

    void repliesOfEachClass()
    {
        listCamera();
        QSignalSpy net(engine, &ZVRUtils::gotNetworkConfig);
        QSignalSpy ping(engine, &ZVRUtils::gotPingRsp);

        engine->ZVRGetNetworkSetup(0);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateNetConfig));
        engine->handleDatagram(reply("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;0=0;1=10.0.0.7"));
        QCOMPARE(net.size(), 1);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateIdle));
        QCOMPARE(IPCameraList.at(0).net.Static_IP, QByteArray("10.0.0.7"));

        engine->ZVRPingDevice(0);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStatePing));
        engine->handleDatagram(reply("8;M=00:aa:bb:cc:dd:ee;D=KSM-271E;R=0"));
        QCOMPARE(ping.size(), 1);
        QCOMPARE(IPCameraList.at(0).pingOk, QByteArray("0"));
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateIdle));

        engine->ZVRRestartHttpSrv(0, ZVRUtils::restartHttpServer);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateRestart));
        engine->handleDatagram(reply("9;M=00:aa:bb:cc:dd:ee;D=KSM-271E"));
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateIdle));

        const QList<Sent> s = sent();
        QCOMPARE(s.size(), 3);
        QCOMPARE(s.at(0).plain, withBody("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E"));
        QCOMPARE(s.at(1).plain,
                 withBody(QByteArray("8;M=00:aa:bb:cc:dd:ee;D=KSM-271E;C=4;U=") + portal::host));
        QCOMPARE(s.at(2).plain, withBody("9;M=00:aa:bb:cc:dd:ee;D=KSM-271E;L=1"));
    }

    void wirelessSearchIsTakenOncePerCommand()
    {
        listCamera();
        QSignalSpy ap(engine, &ZVRUtils::gotAPnetwork);
        const QByteArray body =
            "4;M=00:aa:bb:cc:dd:ee;D=KSM-271E,a;b;" + QByteArray("Net").toBase64() + ";d;e;f;g";

        QTest::ignoreMessage(QtDebugMsg, "I don't send AP search cmd: 0");
        engine->handleDatagram(reply(body));
        QCOMPARE(ap.size(), 0);
        QCOMPARE(IPCameraList.at(0).aps.count, 0);

        engine->ZVRGetAPSearch(0);
        QCOMPARE(IPCameraList.at(0).apReplies, 0);
        engine->handleDatagram(reply(body));
        engine->handleDatagram(reply(body + ",more"));
        QCOMPARE(ap.size(), 1);
        QCOMPARE(IPCameraList.at(0).apReplies, 1);
        QCOMPARE(IPCameraList.at(0).aps.count, 1);
        QCOMPARE(IPCameraList.at(0).aps.getSSID(0), QByteArray("Net"));

        engine->ZVRGetAPSearch(0);
        QCOMPARE(IPCameraList.at(0).apReplies, 0);
        engine->handleDatagram(reply(body + ",more"));
        QCOMPARE(ap.size(), 2);
        QCOMPARE(IPCameraList.at(0).aps.count, 2);
    }

    void setPasswordItems_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QByteArray>("items");
        QTest::newRow("password only") << "abc123"
                                       << "" << QByteArray(";P=YWJjMTIz");
        QTest::newRow("flag only") << ""
                                   << "1" << QByteArray(";G=1");
        QTest::newRow("both") << "abc123"
                              << "1" << QByteArray(";P=YWJjMTIz;G=1");
        QTest::newRow("neither") << ""
                                 << "" << QByteArray();
    }
    void setPasswordItems()
    {
        QFETCH(QString, password);
        QFETCH(QString, flag);
        QFETCH(QByteArray, items);
        listCamera();
        engine->ZVRSetPassword(0, password, flag);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStatePassword));
        const QList<Sent> s = sent();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).plain, withBody("2;M=00:aa:bb:cc:dd:ee;D=KSM-271E" + items));
    }

    // The cameras read Qt 4's country numbers: the same countries, other
    // numbers, and names that changed since.
    void countryNumbers_data()
    {
        QTest::addColumn<int>("territory");
        QTest::addColumn<int>("qt4");
        QTest::newRow("Germany") << int(QLocale::Germany) << 82;
        QTest::newRow("France") << int(QLocale::France) << 74;
        QTest::newRow("United States") << int(QLocale::UnitedStates) << 225;
        QTest::newRow("China") << int(QLocale::China) << 44;
        QTest::newRow("Japan") << int(QLocale::Japan) << 108;
        QTest::newRow("Vietnam, once VietNam") << int(QLocale::Vietnam) << 232;
        QTest::newRow("Laos, once Lao") << int(QLocale::Laos) << 117;
        QTest::newRow("Tokelau, now a territory") << int(QLocale::TokelauTerritory) << 213;
        QTest::newRow("Serbia") << int(QLocale::Serbia) << 243;
        QTest::newRow("any") << int(QLocale::AnyTerritory) << 0;
        QTest::newRow("unknown to Qt 4") << int(QLocale::Kosovo) << 0;
    }
    void countryNumbers()
    {
        QFETCH(int, territory);
        QFETCH(int, qt4);
        QCOMPARE(qt4CountryNumber(QLocale::Territory(territory)), qt4);
    }

    void countryTableMatchesQt4()
    {
        // Every line of Qt 4's enum maps back: no territory lost in the table.
        QFile f(QStringLiteral(QT4_COUNTRIES));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QMetaEnum today = QMetaEnum::fromType<QLocale::Territory>();
        int found = 0;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> parts = line.split('\t');
            bool ok = false;
            const int value = today.keyToValue(parts.at(0).constData(), &ok);
            if (ok && value != 0) {
                QCOMPARE(qt4CountryNumber(QLocale::Territory(value)), parts.at(1).toInt());
                ++found;
            }
        }
        QVERIFY(found > 200);
    }

    void syncTime()
    {
        const QDateTime when(QDate(2012, 3, 9), QTime(14, 5, 7));
        QCOMPARE(ZVRUtils::timeItem(82, when), QByteArray(";T=82-2012-03-09-14-05-07"));

        listCamera();
        IPCameraList[0].cmdState = cmdStatePasswordSeen;
        engine->ZVRSyncTime(0);
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStatePasswordSeen));
        const QList<Sent> s = sent();
        QCOMPARE(s.size(), 1);
        QVERIFY(
            QRegularExpression("^\\d+,2;M=00:aa:bb:cc:dd:ee;D=KSM-271E;T=\\d+-\\d{4}(-\\d\\d){5}$")
                .match(QString::fromUtf8(s.at(0).plain))
                .hasMatch());
    }

    void networkSetupCarriesThePagePayload()
    {
        listCamera();
        QTest::ignoreMessage(QtDebugMsg, "send network configure cmd.");
        engine->ZVRSetNetworkSetup(0, ";0=1;6=0;9=0");
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateNetConfig));
        QCOMPARE(sent().at(0).plain, withBody("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;0=1;6=0;9=0"));
    }

    void commandForAnUnlistedCameraIsIgnored()
    {
        listCamera();
        QTest::ignoreMessage(QtDebugMsg, "ZVRGetPassword ignored: no camera at index 1");
        engine->ZVRGetPassword(1);
        QTest::ignoreMessage(QtDebugMsg, "ZVRSyncTime ignored: no camera at index -1");
        engine->ZVRSyncTime(-1);
        QCOMPARE(sent().size(), 0);
    }

    void unknownClass()
    {
        listCamera();
        QTest::ignoreMessage(QtDebugMsg, "Unknown ZVR class type: 5");
        engine->handleDatagram(reply("5;M=00:aa:bb:cc:dd:ee;D=KSM-271E"));
        QCOMPARE(IPCameraList.at(0).cmdState, int(cmdStateIdle));
    }

    // Two replies waiting together are both read, in order, and the queued
    // signal of the first reaches its receiver before the second changes
    // the record.
    void pendingRepliesInOrder()
    {
        QVERIFY(engine->bindPort(0));
        listCamera();
        QList<QByteArray> seen;
        connect(
            engine, &ZVRUtils::gotPassword, this,
            [&seen](int idx) { seen.append(IPCameraList.at(idx).password); }, Qt::QueuedConnection);
        QUdpSocket peer;
        const quint16 port = engine->recvSocket.localPort();
        peer.writeDatagram(reply("2;M=00:aa:bb:cc:dd:ee;P=" + QByteArray("first1").toBase64()),
                           QHostAddress::LocalHost, port);
        peer.writeDatagram(reply("2;M=00:aa:bb:cc:dd:ee;P=" + QByteArray("second2").toBase64()),
                           QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 2000);
        QCOMPARE(seen, (QList<QByteArray>{"first1", "second2"}));
    }

    // Every interface that is up with an IPv4 address has a socket of its
    // own, also where interfaces share a hardware address (VLANs of one
    // card): a scan from an address leaves through each of its interfaces,
    // and through nothing else. The rest are named in one line.
    void scansLeaveThroughTheirOwnInterfaces()
    {
        const QString macA = QStringLiteral("02:00:00:00:00:0A");
        const QString macB = QStringLiteral("02:00:00:00:00:0B");
        const QString macDown = QStringLiteral("02:00:00:00:00:0C");
        const QString macNoIp = QStringLiteral("02:00:00:00:00:0D");
        const hostLink loop = testLoopback();
        hostHas({loop, testLink(QStringLiteral("a"), 2, macA, "127.0.0.2"),
                 testLink(QStringLiteral("b"), 3, macB, "127.0.0.3"),
                 testLink(QStringLiteral("down"), 4, macDown, "127.0.0.4", false),
                 testLink(QStringLiteral("noip"), 5, macNoIp, nullptr),
                 testLink(QStringLiteral("a.7"), 6, macA, "127.0.0.6")});
        host_mac_str = {macA, macB, macDown, macNoIp};
        {
            logCapture log;
            engine->setHostLinks(links);
            QCOMPARE(log.lines.filter(QStringLiteral("no scan leaves through")),
                     QStringList{QStringLiteral(
                         "no scan leaves through: down (down), noip (no IPv4 address)")});
            QCOMPARE(log.lines.filter(QStringLiteral(" leave through ")).size(), 3);
        }
        QCOMPARE(engine->scanSources(), (QStringList{macA, macB}));

        const auto from = [](const QList<Sent> &list) {
            QStringList addresses;
            for (const Sent &c : list)
                addresses.append(c.from.toString() + QLatin1Char(' ') + ZVRUtils::macText(c.src));
            addresses.sort();
            return addresses.join(QLatin1Char(','));
        };
        engine->ZVRScanDevice(macA, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        QCOMPARE(from(sent()),
                 QStringLiteral("127.0.0.2 02:00:00:00:00:0a,127.0.0.6 02:00:00:00:00:0a"));
        engine->ZVRScanDevice(macB.toLower(), QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        QCOMPARE(from(sent()), QStringLiteral("127.0.0.3 02:00:00:00:00:0b"));
        for (const QString &mac : {macDown, macNoIp}) {
            logCapture log;
            engine->ZVRScanDevice(mac, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
            QCOMPARE(sent().size(), 0);
            QCOMPARE(log.lines.filter(QStringLiteral("is not sent")).size(), 1);
        }
    }

    // A camera's link is the interface its reply arrived on, whatever scan
    // the reply answers; its commands leave there with that interface's
    // address as source, and follow when its replies come in elsewhere.
    void aCameraFollowsTheInterfaceItsRepliesArriveOn()
    {
        const QString macA = QStringLiteral("02:00:00:00:00:0A");
        const QString macB = QStringLiteral("02:00:00:00:00:0B");
        const QString macEmpty = QStringLiteral("02:00:00:00:00:0E");
        const hostLink loop = testLoopback();
        hostHas({loop, testLink(QStringLiteral("empty"), 4, macEmpty, nullptr),
                 testLink(QStringLiteral("a"), 2, macA, "127.0.0.2"),
                 testLink(QStringLiteral("b"), 3, macB, "127.0.0.3")});
        host_mac_str = {macEmpty, macA, macB};
        engine->setHostLinks(links);
        engine->ZVRScanDevice(macA, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        sent();

        // Addressed to the empty port, arriving on b.
        arrives("1;M=00:aa:bb:cc:dd:ee;D=KSM-271E", 3, macEmpty);
        QCOMPARE(IPCameraList.at(0).hostLinkIndex, 3);
        QCOMPARE(IPCameraList.at(0).hostMac, macB.toLower());
        QList<Sent> s = sent();  // the info request
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).from, QHostAddress(QStringLiteral("127.0.0.3")));
        QCOMPARE(s.at(0).src, ZVRUtils::macBytes(macB));

        // Its replies now come in on a.
        {
            logCapture log;
            arrives("2;M=00:aa:bb:cc:dd:ee;D=KSM-271E", 2, macA);
            QVERIFY(log.lines.contains(QStringLiteral("00:aa:bb:cc:dd:ee now answers on a")));
        }
        engine->ZVRSetPassword(0, QStringLiteral("secret1"), QString());
        s = sent();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).from, QHostAddress(QStringLiteral("127.0.0.2")));
        QCOMPARE(s.at(0).src, ZVRUtils::macBytes(macA));

        // Without an interface, on the loopback or on one not known the
        // camera stays where it was.
        for (const int index : {0, 1, 99}) {
            arrives("2;M=00:aa:bb:cc:dd:ee;D=KSM-271E;G=" + QByteArray::number(index), index, macA);
            QCOMPARE(IPCameraList.at(0).hostLinkIndex, 2);
        }
    }

    // The arrival interface comes from the socket: a reply over the loopback
    // names the loopback's index.
    void theSocketGivesTheArrivalInterface()
    {
        const int loIndex = QNetworkInterface::interfaceIndexFromName(QStringLiteral("lo"));
        if (loIndex <= 0)
            QSKIP("no interface named lo");
        // The loopback standing for a link the camera is on.
        const QString macA = QStringLiteral("02:00:00:00:00:0A");
        hostHas({testLink(QStringLiteral("a"), loIndex, macA, "127.0.0.2")});
        host_mac_str = {macA};
        QVERIFY(engine->bindPort(0));
        QUdpSocket peer;
        peer.writeDatagram(reply("1;M=00:aa:bb:cc:dd:ee;D=KSM-271E", macA.toLower()),
                           QHostAddress::LocalHost, engine->recvSocket.localPort());
        QTRY_COMPARE_WITH_TIMEOUT(IPCameraList.size(), 1, 2000);
        QCOMPARE(IPCameraList.at(0).hostLinkIndex, loIndex);
    }

    // A link's socket follows its interface's address; an interface without
    // an address, or gone, sends by the system's route (127.0.0.1 here),
    // never into nothing.
    void aSocketFollowsItsInterface()
    {
        const QString macA = QStringLiteral("02:00:00:00:00:0A");
        hostHas({testLink(QStringLiteral("a"), 2, macA, "127.0.0.2")});
        host_mac_str = {macA};
        engine->setHostLinks(links);
        arrives("1;M=00:aa:bb:cc:dd:ee;D=KSM-271E", 2, macA);
        sent();
        const auto restartFrom = [this] {
            engine->ZVRRestartHttpSrv(0, ZVRUtils::restartHttpServer);
            const QList<Sent> s = sent();
            return s.size() == 1 ? s.at(0).from.toString() : QString::number(s.size());
        };
        QCOMPARE(restartFrom(), QStringLiteral("127.0.0.2"));

        {
            logCapture log;
            links[0].ipv4 = QHostAddress(QStringLiteral("127.0.0.50"));
            QCOMPARE(restartFrom(), QStringLiteral("127.0.0.50"));
            QVERIFY(log.lines.contains(QStringLiteral(
                "a changed its address from 127.0.0.2 to 127.0.0.50: its socket is bound anew.")));
        }
        links[0].ipv4 = QHostAddress();
        QCOMPARE(restartFrom(), QStringLiteral("127.0.0.1"));
        links.clear();
        QCOMPARE(restartFrom(), QStringLiteral("127.0.0.1"));
        links = {testLink(QStringLiteral("a"), 2, macA, "127.0.0.2")};
        QCOMPARE(restartFrom(), QStringLiteral("127.0.0.2"));
    }

    // A send that fails is tried once more after the interfaces are read
    // again; then the failure is logged and the command lost.
    void aFailedSendIsTriedOnceMore()
    {
        const QString macA = QStringLiteral("02:00:00:00:00:0A");
        hostHas({testLink(QStringLiteral("a"), 2, macA, "127.0.0.2")});
        engine->setHostLinks(links);
        // An IPv4 socket cannot send to an IPv6 address; nothing leaves the host.
        engine->setCommandTarget(QHostAddress::LocalHostIPv6, capture->localPort());
        logCapture log;
        engine->ZVRScanDevice(macA, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        const QStringList failed = log.lines.filter(QStringLiteral("failed:"));
        QCOMPARE(failed.size(), 2);
        for (const QString &line : failed)
            QVERIFY2(line.startsWith(QStringLiteral("sending to ::1 through a failed:")),
                     qPrintable(line));
    }

    void theLinkBinderDecides_data()
    {
        QTest::addColumn<bool>("accepts");
        QTest::newRow("accepts") << true;
        QTest::newRow("refuses") << false;
    }

    // The platform's binder is run on each new socket with its interface's
    // index; an interface it refuses sends nothing of its own, not even its
    // scan.
    void theLinkBinderDecides()
    {
        QFETCH(bool, accepts);
        const QString macA = QStringLiteral("02:00:00:00:00:0A");
        QList<QPair<qintptr, int>> calls;
        engine->setLinkBinder([&](qintptr descriptor, int index) {
            calls.append({descriptor, index});
            return accepts;
        });
        hostHas({testLink(QStringLiteral("a"), 7, macA, "127.0.0.2")});
        host_mac_str = {macA};
        logCapture log;
        engine->setHostLinks(links);
        QCOMPARE(calls.size(), 1);
        QVERIFY(calls.at(0).first > 0);
        QCOMPARE(calls.at(0).second, 7);
        QCOMPARE(engine->scanSources(), accepts ? QStringList{macA} : QStringList());
        QCOMPARE(log.lines.contains(
                     QStringLiteral("no scan leaves through: a (cannot send out of it alone)")),
                 !accepts);
        engine->ZVRScanDevice(macA, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        const QList<Sent> s = sent();
        QCOMPARE(s.size(), accepts ? 1 : 0);
        if (accepts)
            QCOMPARE(s.at(0).from, QHostAddress(QStringLiteral("127.0.0.2")));
    }

    // A camera whose network was changed is looked for on every link until
    // it answers again, each copy with its link's address; a command with a
    // secret leaves only through a link the camera answered on.
    void aMovingCameraIsLookedForEverywhere()
    {
        const QString macA = QStringLiteral("02:00:00:00:00:0A");
        const QString macB = QStringLiteral("02:00:00:00:00:0B");
        hostHas({testLink(QStringLiteral("a"), 2, macA, "127.0.0.2"),
                 testLink(QStringLiteral("b"), 3, macB, "127.0.0.3")});
        host_mac_str = {macA, macB};
        engine->setHostLinks(links);
        arrives("1;M=00:aa:bb:cc:dd:ee;D=KSM-271E", 2, macA);
        sent();
        // class and sources of what one command sent
        const auto out = [this] {
            QStringList r;
            for (const Sent &c : sent())
                r.append(c.plain.mid(c.plain.indexOf(',') + 1, 1) + '@'
                         + c.from.toString().section(QLatin1Char('.'), 3) + '/'
                         + ZVRUtils::macText(c.src).right(2));
            r.sort();
            return r.join(QLatin1Char(' '));
        };
        const auto everyCommand = [&] {
            QStringList r;
            engine->ZVRPingDevice(0);
            r << out();
            engine->ZVRScanDevice(macA, QStringLiteral("ALL"), QStringLiteral("00:aa:bb:cc:dd:ee"));
            r << out();
            engine->ZVRGetPassword(0);
            r << out();
            engine->ZVRRestartHttpSrv(0, ZVRUtils::restartHttpServer);
            r << out();
            engine->ZVRSetPassword(0, QStringLiteral("secret1"), QString());
            r << out();
            return r.join(QLatin1String(" | "));
        };

        QCOMPARE(everyCommand(), QStringLiteral("8@2/0a | 1@2/0a | 2@2/0a | 9@2/0a | 2@2/0a"));
        engine->ZVRSetNetworkSetup(0, ";9=1;18=" + QByteArray("key").toBase64());
        QCOMPARE(out(), QStringLiteral("3@2/0a"));
        engine->ZVRGetNetworkSetup(0);
        QCOMPARE(out(), QStringLiteral("3@2/0a 3@3/0b"));
        QCOMPARE(everyCommand(),
                 QStringLiteral("8@2/0a 8@3/0b | 1@2/0a 1@3/0b | 2@2/0a 2@3/0b | 9@2/0a | 2@2/0a"));
        // A setup answer comes before the camera moves; the ping's answer
        // from where it is.
        arrives("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;0=1", 2, macA);
        QVERIFY(IPCameraList.at(0).awaitsNewLink);
        arrives("8;M=00:aa:bb:cc:dd:ee;D=KSM-271E;R=1", 3, macA);
        QVERIFY(!IPCameraList.at(0).awaitsNewLink);
        QCOMPARE(everyCommand(), QStringLiteral("8@3/0b | 1@3/0b | 2@3/0b | 9@3/0b | 2@3/0b"));

        // Its link gone: searching commands go everywhere, the others
        // through another link the camera answered on (a).
        links.removeAt(1);
        QCOMPARE(everyCommand(), QStringLiteral("8@2/0a | 1@2/0a | 2@2/0a | 9@2/0a | 2@2/0a"));
        // A link it never answered on gets no secret; the rest take the
        // system's route.
        links = {
            testLink(QStringLiteral("c"), 4, QStringLiteral("02:00:00:00:00:0C"), "127.0.0.4")};
        logCapture log;
        QCOMPARE(everyCommand(), QStringLiteral("8@4/0c | 1@4/0c | 2@4/0c | 9@1/0b | "));
        QCOMPARE(log.lines.filter(QStringLiteral("not sent: a command with a secret")).size(), 1);
    }

    // Every reply as a computer with two links on one network, or a camera
    // that repeats itself, brings it: a copy acts only after its camera was
    // sent a command of the reply's class since, however late it comes and
    // on whatever link.
    void aCopyActsOnlyAfterACommandOfItsClass()
    {
        engine->ZVRScanDevice(hostMac, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        sent();
        QSignalSpy found(engine, &ZVRUtils::foundDevice);
        QSignalSpy setup(engine, &ZVRUtils::gotNetworkConfig);
        const QByteArray scanReply = reply("1;M=00:aa:bb:cc:dd:ee;D=KSM-271E;I=10.0.0.5");
        for (int copy = 0; copy < 3; ++copy)
            engine->handleDatagram(scanReply);
        QCOMPARE(found.size(), 1);
        // One info request, not three.
        QCOMPARE(sent().size(), 1);

        const QByteArray setupReply = reply("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;W=1");
        engine->handleDatagram(setupReply);
        QCOMPARE(setup.size(), 1);
        // Commands of other classes let no copy through.
        engine->ZVRRestartHttpSrv(0, ZVRUtils::restartNetwork);
        engine->ZVRPingDevice(0);
        engine->ZVRGetPassword(0);
        engine->handleDatagram(setupReply);
        // Addressed to the computer's other interface: still a copy.
        host_mac_str.append(QStringLiteral("02:00:00:00:00:02"));
        engine->handleDatagram(
            reply("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;W=1", QStringLiteral("02:00:00:00:00:02")));
        QCOMPARE(setup.size(), 1);
        // Asked again, the same answer counts again; once.
        engine->ZVRGetNetworkSetup(0);
        for (int copy = 0; copy < 3; ++copy)
            engine->handleDatagram(setupReply);
        QCOMPARE(setup.size(), 2);
        // Another answer is no copy.
        engine->handleDatagram(reply("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;W=0"));
        QCOMPARE(setup.size(), 3);

        // A new search (a page empties the list) and a new broadcast scan
        // each start afresh.
        IPCameraList.clear();
        engine->handleDatagram(scanReply);
        QCOMPARE(IPCameraList.size(), 1);
        engine->ZVRScanDevice(hostMac, QStringLiteral("ALL"), ZVRUtils::broadcastMac);
        engine->handleDatagram(scanReply);
        QCOMPARE(found.size(), 3);
    }

    // Copies read together are judged before a page hears of the first, and
    // a copy that comes after the page's restart does not act either: the
    // restart is of another class.
    void copiesComeBeforeAndAfterThePageActs()
    {
        QVERIFY(engine->bindPort(0));
        listCamera();
        sent();
        int restarts = 0;
        connect(
            engine, &ZVRUtils::gotNetworkConfig, this,
            [&] {
                ++restarts;
                engine->ZVRRestartHttpSrv(0, ZVRUtils::restartNetwork);
            },
            Qt::QueuedConnection);
        const QByteArray setupReply = reply("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;W=1");
        QUdpSocket peer;
        const quint16 port = engine->recvSocket.localPort();
        for (int copy = 0; copy < 3; ++copy)
            peer.writeDatagram(setupReply, QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 2000);
        QCOMPARE(sent().size(), 1);
        peer.writeDatagram(setupReply, QHostAddress::LocalHost, port);
        QTest::qWait(50);
        QCOMPARE(restarts, 1);

        engine->ZVRGetNetworkSetup(0);
        peer.writeDatagram(setupReply, QHostAddress::LocalHost, port);
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 2, 2000);
    }

    // One camera's acted-on replies are kept up to a bound: past it the
    // oldest is forgotten and its copy acts again; the newer ones' copies
    // are still dropped.
    void oneCamerasRepliesAreKeptToABound()
    {
        listCamera();
        QSignalSpy setup(engine, &ZVRUtils::gotNetworkConfig);
        const auto answer = [](int n) {
            return reply("3;M=00:aa:bb:cc:dd:ee;D=KSM-271E;23=10.0.0." + QByteArray::number(n));
        };
        for (int n = 0; n <= 16; ++n)
            engine->handleDatagram(answer(n));
        QCOMPARE(setup.size(), 17);
        engine->handleDatagram(answer(16));
        engine->handleDatagram(answer(1));
        QCOMPARE(setup.size(), 17);
        engine->handleDatagram(answer(0));
        QCOMPARE(setup.size(), 18);
    }

    void secondBindOfThePortFails()
    {
        QVERIFY(engine->bindPort(0));
        ZVRUtils second;
        QVERIFY(!second.bindPort(engine->recvSocket.localPort()));
    }
};

QTEST_GUILESS_MAIN(tst_engine)
#include "tst_engine.moc"

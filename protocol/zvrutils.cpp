#include "protocol/zvrutils.h"

#include "protocol/countrynumbers.h"

#include "protocol/ipcamera.h"
#include "protocol/lazydebug.h"
#include "protocol/portal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkDatagram>

#include <algorithm>

#include <utility>

ZVRUtils *zvrTools = nullptr;
QString supportType;
QStringList host_mac_str;

const QByteArray ZVRUtils::restartHttpServer = ";L=1";
const QByteArray ZVRUtils::restartNetwork = ";N=1";
const QString ZVRUtils::broadcastMac = QStringLiteral("FF:FF:FF:FF:FF:FF");

namespace {

const char standardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
const char substitutionAlphabet[] =
    "mnbvcxzlkjhgfdsapoiuytrewq0192837465/+QWERTYUIOPLKJHGFDSAZXCVBNM#";

struct SymbolTables {
    char toScrambled[256];
    char toStandard[256];  // 0 for a symbol outside the substitution alphabet

    SymbolTables()
    {
        for (int i = 0; i < 256; ++i)
            toScrambled[i] = toStandard[i] = 0;
        for (int i = 0; i < 65; ++i) {
            toScrambled[uchar(standardAlphabet[i])] = substitutionAlphabet[i];
            toStandard[uchar(substitutionAlphabet[i])] = standardAlphabet[i];
        }
    }
};

const SymbolTables &tables()
{
    static const SymbolTables t;
    return t;
}

uchar byteAt(const QByteArray &data, qsizetype i)
{
    return i < data.size() ? uchar(data.at(i)) : 0;
}

bool isHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isPowerOfTen(qint64 n)
{
    while (n >= 10 && n % 10 == 0)
        n /= 10;
    return n == 1;
}

int hexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

bool isSecretKey(QByteArrayView key)
{
    return key.startsWith('P') || key == "8" || key == "18" || key == "34";
}

// The length of a secret item's key with its "="; 0 for any other item.
qsizetype secretKeyLength(QByteArrayView item)
{
    const qsizetype eq = item.indexOf('=');
    return eq > 0 && isSecretKey(item.first(eq)) ? eq + 1 : 0;
}

// Calls each with every item of a payload, the texts between its ";".
template <class Each> void forEachItem(QByteArrayView text, Each each)
{
    for (qsizetype start = 0;;) {
        const qsizetype semicolon = text.indexOf(';', start);
        each(text.sliced(start, (semicolon < 0 ? text.size() : semicolon) - start));
        if (semicolon < 0)
            return;
        start = semicolon + 1;
    }
}

// A password, the PPPoE password or a wireless key among a command's items.
bool carriesSecret(QByteArrayView pading)
{
    bool secret = false;
    forEachItem(pading,
                [&secret](QByteArrayView item) { secret = secret || secretKeyLength(item); });
    return secret;
}

}  // namespace

ZVRUtils::ZVRUtils() : QObject(nullptr), targetAddress(QHostAddress::Broadcast) {}

ZVRUtils::~ZVRUtils() = default;

void ZVRUtils::setCommandTarget(const QHostAddress &address, quint16 port)
{
    targetAddress = address;
    targetPort = port;
}

bool ZVRUtils::bindPort(int port)
{
    if (!recvSocket.bind(QHostAddress::Any, quint16(port)))
        return false;
    // A broadcast scan brings many replies at once; room for them all.
    recvSocket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
    connect(&recvSocket, &QUdpSocket::readyRead, this, &ZVRUtils::handleZVRresponse);
    connect(&recvSocket, &QAbstractSocket::errorOccurred, this, &ZVRUtils::handleSocketError);
    return true;
}

void ZVRUtils::handleSocketError(QAbstractSocket::SocketError socketError)
{
    lazyDebug().noquote() << "socket error happened. the code is" << int(socketError);
}

// ---------------------------------------------------------------- writing

QByteArray ZVRUtils::encrypt(const QByteArray &plain)
{
    QByteArray out = plain.toBase64();
    const SymbolTables &t = tables();
    for (char &c : out)
        c = t.toScrambled[uchar(c)];
    return out;
}

namespace {

// The plain text of scrambled symbols, each taken through mask first;
// symbols outside the substitution alphabet (bytes a datagram lacks read as
// NUL) are dropped. One pass with plain pointers: the reader takes every byte
// of every datagram through here.
QByteArray descrambled(QByteArrayView scrambled, uchar mask)
{
    const SymbolTables &t = tables();
    QByteArray standard(scrambled.size(), Qt::Uninitialized);
    char *out = standard.data();
    for (const char c : scrambled) {
        const char s = t.toStandard[uchar(c) & mask];
        if (s)
            *out++ = s;
    }
    standard.truncate(out - standard.constData());
    // QByteArray::fromBase64, decoded in place.
    if (auto decoded = QByteArray::fromBase64Encoding(std::move(standard)))
        return std::move(decoded.decoded);
    return QByteArray();
}

}  // namespace

QByteArray ZVRUtils::decrypt(const QByteArray &scrambled)
{
    return descrambled(scrambled, 0xff);
}

QByteArray ZVRUtils::macBytes(const QString &text)
{
    QString hex = text;
    hex.remove(QLatin1Char(':'));
    hex = hex.toUpper();
    QByteArray bytes(6, '\0');
    for (int i = 0; i < 6; ++i) {
        if (2 * i + 1 >= hex.size())
            break;
        const int hi = hexDigit(hex.at(2 * i));
        const int lo = hexDigit(hex.at(2 * i + 1));
        if (hi >= 0 && lo >= 0)
            bytes[i] = char(hi * 16 + lo);
    }
    return bytes;
}

namespace {

// The 17 characters of the address text of the six bytes at data[from],
// in the given digits; a byte beyond the end reads as 0.
void writeMacText(const QByteArray &data, qsizetype from, const char *digits, char *text)
{
    for (int i = 0; i < 6; ++i) {
        const uchar b = byteAt(data, from + i);
        if (i)
            text[3 * i - 1] = ':';
        text[3 * i] = digits[b >> 4];
        text[3 * i + 1] = digits[b & 15];
    }
}

const char lowerDigits[] = "0123456789abcdef";
const char upperDigits[] = "0123456789ABCDEF";

}  // namespace

QString ZVRUtils::macText(const QByteArray &bytes)
{
    char text[17];
    writeMacText(bytes, 0, lowerDigits, text);
    return QString::fromLatin1(text, 17);
}

bool ZVRUtils::isHardwareAddress(QStringView text)
{
    if (text.size() != 17)
        return false;
    for (int i = 0; i < 17; ++i) {
        if (i % 3 == 2 ? text.at(i) != QLatin1Char(':') : !isHex(text.at(i)))
            return false;
    }
    return true;
}

QByteArray ZVRUtils::maskSecrets(const QByteArray &payload)
{
    // One pass over the items, into one buffer.
    QByteArray out;
    out.reserve(payload.size() + 3);
    bool first = true;
    forEachItem(payload, [&out, &first](QByteArrayView item) {
        if (!first)
            out.append(';');
        first = false;
        if (const qsizetype key = secretKeyLength(item))
            out.append(item.first(key)).append("***");
        else
            out.append(item);
    });
    return out;
}

QByteArray ZVRUtils::logText(const QByteArray &payload)
{
    const QByteArray masked = maskSecrets(payload);
    QByteArray out;
    out.reserve(masked.size());
    for (const char c : masked) {
        const uchar u = uchar(c);
        if (u < 0x20 || u == 0x7f || c == '\\') {
            static const char hex[] = "0123456789abcdef";
            out.append("\\x").append(hex[u >> 4]).append(hex[u & 15]);
        } else {
            out.append(c);
        }
    }
    return out;
}

QByteArray ZVRUtils::composeDatagram(const QByteArray &zvrClass, const QString &srcMac,
                                     const QString &dstMac, const QString &d,
                                     const QByteArray &pading)
{
    const QByteArray body = zvrClass + ";M=" + dstMac.toUtf8() + ";D=" + d.toUtf8() + pading;
    const QByteArray plain = QByteArray::number(body.size()) + ',' + body;
    lazyDebug().noquote() << "class content:" << maskSecrets(plain)
                          << ", pading:" << maskSecrets(pading);

    const QByteArray payload = encrypt(plain);
    if (payload.size() > maxPayload) {
        lazyDebug().noquote() << "command too long, not sent: scrambled payload of"
                              << payload.size() << "bytes";
        return QByteArray();
    }
    QByteArray datagram;
    datagram.reserve(14 + payload.size());
    datagram.append(char(payload.size() >> 8));
    datagram.append(char(payload.size() & 0xff));
    datagram.append(macBytes(dstMac));
    datagram.append(macBytes(srcMac));
    datagram.append(payload);
    return datagram;
}

bool ZVRUtils::fitsDatagram(const QByteArray &zvrClass, const QString &dstMac, const QString &d,
                            const QByteArray &pading)
{
    const QByteArray body = zvrClass + ";M=" + dstMac.toUtf8() + ";D=" + d.toUtf8() + pading;
    return encrypt(QByteArray::number(body.size()) + ',' + body).size() <= maxPayload;
}

void ZVRUtils::composeZVRMessage(QByteArray zvrClass, QString srcMac, QString dstMac,
                                 QHostAddress addr, QString d, QByteArray pading)
{
    const QByteArray datagram = composeDatagram(zvrClass, srcMac, dstMac, d, pading);
    if (!datagram.isEmpty())
        send(datagram, srcMac, addr);
}

void ZVRUtils::applyLinks(const QList<hostLink> &links)
{
    std::vector<linkSocket> fresh;
    fresh.reserve(links.size());
    for (const hostLink &link : links) {
        linkSocket entry{link, nullptr, link.whyNotSending()};
        const auto old =
            std::find_if(linkSockets.begin(), linkSockets.end(),
                         [&link](const linkSocket &o) { return o.link.sameInterface(link); });
        const bool hadSocket = old != linkSockets.end() && old->socket;
        const QHostAddress oldAddress = hadSocket ? old->link.ipv4 : QHostAddress();
        if (entry.leftOut.isEmpty()) {
            if (hadSocket && oldAddress == link.ipv4) {
                entry.socket = std::move(old->socket);
            } else {
                // A socket stays with the address it was bound to, and sends
                // nothing once that address is gone: the interface's address
                // now is the one to bind.
                auto socket = std::make_unique<QUdpSocket>();
                if (!socket->bind(link.ipv4, 0))
                    entry.leftOut = QStringLiteral("cannot bind ") + link.ipv4.toString()
                                    + QStringLiteral(": ") + socket->errorString();
                else if (bindLink && !bindLink(socket->socketDescriptor(), link.index))
                    entry.leftOut = QStringLiteral("cannot send out of it alone");
                else
                    entry.socket = std::move(socket);
                if (hadSocket && entry.socket)
                    lazyDebug().noquote()
                        << link.name << "changed its address from" << oldAddress.toString() << "to"
                        << link.ipv4.toString() + QStringLiteral(": its socket is bound anew.");
            }
        }
        if (hadSocket && !entry.socket)
            lazyDebug().noquote() << link.name << "sends nothing now (" + entry.leftOut + ").";
        fresh.push_back(std::move(entry));
    }
    for (const linkSocket &old : linkSockets) {
        const bool stays = std::any_of(links.cbegin(), links.cend(), [&old](const hostLink &l) {
            return l.sameInterface(old.link);
        });
        if (old.socket && !stays)
            lazyDebug().noquote() << old.link.name << "is gone.";
    }
    linkSockets = std::move(fresh);
}

void ZVRUtils::setHostLinks(const QList<hostLink> &links)
{
    applyLinks(links);
    QStringList leftOut;
    for (const linkSocket &l : linkSockets) {
        if (l.socket)
            lazyDebug().noquote() << "commands from" << l.link.hardwareAddress << "leave through"
                                  << l.link.name << "from" << l.link.ipv4.toString();
        else if (!l.link.loopback)
            leftOut.append(l.link.name + QStringLiteral(" (") + l.leftOut + QLatin1Char(')'));
    }
    // One line however many there are: a container host has dozens.
    if (!leftOut.isEmpty())
        lazyDebug().noquote() << "no scan leaves through:" << leftOut.join(QStringLiteral(", "));
}

void ZVRUtils::refreshLinks()
{
    applyLinks(hostLinks());
}

QStringList ZVRUtils::scanSources()
{
    refreshLinks();
    QStringList sources;
    for (const linkSocket &l : linkSockets) {
        if (l.socket && !sources.contains(l.link.hardwareAddress, Qt::CaseInsensitive))
            sources.append(l.link.hardwareAddress);
    }
    return sources;
}

ZVRUtils::linkSocket *ZVRUtils::linkByIndex(int interfaceIndex)
{
    if (interfaceIndex <= 0)
        return nullptr;
    for (linkSocket &l : linkSockets) {
        if (l.link.index == interfaceIndex)
            return &l;
    }
    return nullptr;
}

ZVRUtils::linkSocket *ZVRUtils::linkFor(const QString &hardwareAddress)
{
    for (linkSocket &l : linkSockets) {
        if (l.socket && l.link.hardwareAddress.compare(hardwareAddress, Qt::CaseInsensitive) == 0)
            return &l;
    }
    return nullptr;
}

ZVRUtils::linkSocket *ZVRUtils::cameraLink(const IPCamera &camera)
{
    if (camera.hostLinkIndex <= 0)
        return linkFor(camera.hostMac);
    linkSocket *l = linkByIndex(camera.hostLinkIndex);
    return l && l->socket ? l : nullptr;
}

bool ZVRUtils::sendByRoute(const QByteArray &datagram, const QHostAddress &addr)
{
    if (sendSocket.writeDatagram(datagram, addr, targetPort) >= 0)
        return true;
    lazyDebug().noquote() << "sending to" << addr.toString()
                          << "through the system's route failed:" << sendSocket.errorString();
    return false;
}

bool ZVRUtils::sendThrough(const hostLink &which, QByteArray datagram, const QHostAddress &addr,
                           bool routeIfGone)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto l =
            std::find_if(linkSockets.begin(), linkSockets.end(),
                         [&which](const linkSocket &o) { return o.link.sameInterface(which); });
        if (l == linkSockets.end() || !l->socket) {
            if (routeIfGone)
                return sendByRoute(datagram, addr);
            lazyDebug().noquote() << "not sent:" << which.name << "sends nothing now.";
            return false;
        }
        datagram.replace(8, 6, macBytes(l->link.hardwareAddress));
        if (l->socket->writeDatagram(datagram, addr, targetPort) >= 0)
            return true;
        lazyDebug().noquote() << "sending to" << addr.toString() << "through" << l->link.name
                              << "failed:" << l->socket->errorString();
        // Its address may have changed since the interfaces were read.
        if (attempt == 0)
            refreshLinks();
    }
    return false;
}

void ZVRUtils::send(const QByteArray &datagram, const QString &srcMac, const QHostAddress &addr)
{
    refreshLinks();
    if (const linkSocket *l = linkFor(srcMac))
        sendThrough(hostLink(l->link), datagram, addr, true);
    else
        sendByRoute(datagram, addr);
}

QByteArray ZVRUtils::timeItem(int qt4Country, const QDateTime &localTime)
{
    return ";T=" + QByteArray::number(qt4Country) + '-'
           + localTime.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")).toUtf8();
}

// ---------------------------------------------------------------- commands

IPCamera *ZVRUtils::cameraAt(int idx, const char *command)
{
    if (idx >= 0 && idx < IPCameraList.size())
        return &IPCameraList[idx];
    lazyDebug().noquote() << command << "ignored: no camera at index" << idx;
    return nullptr;
}

void ZVRUtils::sendToCamera(int idx, const char *command, const QByteArray &zvrClass,
                            const QByteArray &pading, int newState)
{
    IPCamera *camera = cameraAt(idx, command);
    if (!camera)
        return;
    if (newState >= 0)
        camera->cmdState = newState;
    if (newState == cmdStateAPSearch)
        camera->apReplies = 0;
    forgetReplies(camera->mac, zvrClass.at(0));
    sendCommand(*camera, zvrClass, QString::fromUtf8(camera->model), pading);
}

void ZVRUtils::sendCommand(IPCamera &camera, const QByteArray &zvrClass, const QString &d,
                           const QByteArray &pading)
{
    const QByteArray datagram = composeDatagram(zvrClass, camera.hostMac, camera.mac, d, pading);
    if (datagram.isEmpty())
        return;
    if (camera.hostLinkIndex <= 0) {
        // No reply of it came with its interface: the link of its address.
        send(datagram, camera.hostMac, targetAddress);
        return;
    }
    refreshLinks();
    const char c = zvrClass.at(0);
    const bool secret = carriesSecret(pading);
    // Asking where a camera is tells nothing to a link it is not on.
    const bool searching =
        !secret && (c == '1' || c == '8' || ((c == '2' || c == '3') && pading.isEmpty()));
    const linkSocket *own = cameraLink(camera);
    if (searching && (camera.awaitsNewLink || !own)) {
        QList<hostLink> every;
        for (const linkSocket &l : linkSockets) {
            if (l.socket)
                every.append(l.link);
        }
        if (!every.isEmpty()) {
            lazyDebug().noquote() << "asking" << camera.mac << "through every link:"
                                  << (own ? "it has not answered since its network changed."
                                          : "its link sends nothing now.");
            for (const hostLink &link : std::as_const(every))
                sendThrough(link, datagram, targetAddress, false);
            return;
        }
    }
    if (own) {
        sendThrough(hostLink(own->link), datagram, targetAddress, !secret);
        return;
    }
    // Its link sends nothing now: another link it answered on, if any.
    for (const int index : std::as_const(camera.answeredLinks)) {
        if (const linkSocket *l = linkByIndex(index); l && l->socket) {
            sendThrough(hostLink(l->link), datagram, targetAddress, !secret);
            return;
        }
    }
    if (secret) {
        lazyDebug().noquote() << "not sent: a command with a secret leaves only through a link"
                              << camera.mac << "answered on, and none of them sends now.";
        return;
    }
    sendByRoute(datagram, targetAddress);
}

void ZVRUtils::ZVRScanDevice(QString srcMac, QString d, QString dstMac)
{
    broadcastScan = dstMac == broadcastMac;
    if (!broadcastScan) {
        forgetReplies(dstMac, '1');
        const int idx = listedIndex(dstMac);
        if (idx >= 0)
            sendCommand(IPCameraList[idx], "1", d, QByteArray());
        else
            composeZVRMessage("1", srcMac, dstMac, targetAddress, d, QByteArray());
        return;
    }
    // A scan to every camera: every camera's scan reply may act again.
    for (QList<QByteArray> &replies : actedOn)
        replies.removeIf([](const QByteArray &r) { return r.startsWith('1'); });
    const QByteArray datagram = composeDatagram("1", srcMac, dstMac, d, QByteArray());
    if (datagram.isEmpty())
        return;
    refreshLinks();
    QList<hostLink> through;
    bool known = false;
    for (const linkSocket &l : linkSockets) {
        if (l.link.hardwareAddress.compare(srcMac, Qt::CaseInsensitive) != 0)
            continue;
        known = true;
        if (l.socket)
            through.append(l.link);
    }
    // Interfaces of one address (VLANs, bonds) each send their own. One
    // that cannot send has its scan sent nowhere else: by the route it would
    // reach another network, whose cameras would answer it.
    for (const hostLink &link : std::as_const(through))
        sendThrough(link, datagram, targetAddress, false);
    if (through.isEmpty() && known)
        lazyDebug().noquote() << "a scan from" << srcMac << "is not sent: no interface of that"
                              << "address can send.";
    else if (!known)
        sendByRoute(datagram, targetAddress);
}

void ZVRUtils::ZVRGetPassword(int idx)
{
    sendToCamera(idx, "ZVRGetPassword", "2", QByteArray(), cmdStatePassword);
}

void ZVRUtils::ZVRSetPassword(int idx, QString password, QString registered)
{
    QByteArray pading;
    if (!password.isEmpty())
        pading += ";P=" + password.toUtf8().toBase64();
    if (!registered.isEmpty())
        pading += ";G=" + registered.toUtf8();
    sendToCamera(idx, "ZVRSetPassword", "2", pading, cmdStatePassword);
}

void ZVRUtils::ZVRSyncTime(int idx)
{
    if (!cameraAt(idx, "ZVRSyncTime"))
        return;
    const QByteArray item =
        timeItem(qt4CountryNumber(QLocale::system().territory()), QDateTime::currentDateTime());
    lazyDebug().noquote() << "sync time:" << item.mid(3);
    sendToCamera(idx, "ZVRSyncTime", "2", item, -1);
}

void ZVRUtils::awaitNewLink(int idx)
{
    if (IPCamera *camera = cameraAt(idx, "awaitNewLink"))
        camera->awaitsNewLink = true;
}

void ZVRUtils::ZVRGetNetworkSetup(int idx)
{
    sendToCamera(idx, "ZVRGetNetworkSetup", "3", QByteArray(), cmdStateNetConfig);
}

void ZVRUtils::ZVRSetNetworkSetup(int idx, QByteArray setup)
{
    lazyDebug().noquote() << "send network configure cmd.";
    awaitNewLink(idx);
    sendToCamera(idx, "ZVRSetNetworkSetup", "3", setup, cmdStateNetConfig);
}

void ZVRUtils::ZVRGetAPSearch(int idx)
{
    sendToCamera(idx, "ZVRGetAPSearch", "4", QByteArray(), cmdStateAPSearch);
}

void ZVRUtils::ZVRPingDevice(int idx)
{
    // A reply that cannot be read must not count as the last check's result.
    if (IPCamera *camera = cameraAt(idx, "ZVRPingDevice"))
        camera->pingOk.clear();
    sendToCamera(idx, "ZVRPingDevice", "8", QByteArray(";C=4;U=") + portal::host, cmdStatePing);
}

void ZVRUtils::ZVRRestartHttpSrv(int idx, QByteArray what)
{
    if (what == restartNetwork)
        awaitNewLink(idx);
    sendToCamera(idx, "ZVRRestartHttpSrv", "9", what, cmdStateRestart);
}

// ---------------------------------------------------------------- reading

ZVRUtils::SplitPayload ZVRUtils::splitPlain(const QByteArray &plain)
{
    int comma = -1;
    for (int i = 0; i < 6 && i < plain.size(); ++i)
        if (plain.at(i) == ',')
            comma = i;

    qsizetype bodyLength = 0;
    if (comma < 0) {
        comma = 0;
    } else {
        const QByteArrayView digits = QByteArrayView(plain).first(comma);
        bool allDigits = !digits.isEmpty();
        for (char c : digits)
            allDigits = allDigits && c >= '0' && c <= '9';
        if (allDigits)
            bodyLength = digits.toInt();
    }

    SplitPayload split;
    const qsizetype classPos = comma + 1;
    if (classPos < plain.size())
        split.zvrClass = plain.mid(classPos, 1);
    split.payload = plain.mid(classPos, bodyLength);
    return split;
}

void ZVRUtils::handleZVRresponse()
{
    lazyDebug().noquote() << "handleZVRresponse::Enter Handling recv Package.";
    // A flood must not hold the event loop (timers, input, painting): after
    // a slice the rest waits, still in arrival order, for the next readyRead.
    QElapsedTimer slice;
    slice.start();
    while (recvSocket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = recvSocket.receiveDatagram();
        lazyDebug().noquote() << "fetch data from socket. and size=" << datagram.data().size();
        handleDatagram(datagram.data(), int(datagram.interfaceIndex()));
        if (slice.elapsed() >= readSliceMs)
            break;
    }
}

bool ZVRUtils::isHostAddress(QLatin1StringView upperMac) const
{
    for (const QString &host : std::as_const(host_mac_str)) {
        if (host == upperMac)
            return true;
    }
    // An interface that came after the search: its commands carry its address.
    for (const linkSocket &l : linkSockets) {
        if (l.socket && l.link.hardwareAddress.compare(upperMac, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void ZVRUtils::handleDatagram(const QByteArray &datagram, int interfaceIndex)
{
    const int payloadLength = (byteAt(datagram, 0) << 8) | byteAt(datagram, 1);
    // The filter compares on the stack: most datagrams of a busy network
    // are for someone else.
    char dst[17];
    char dstUpper[17];
    writeMacText(datagram, 2, lowerDigits, dst);
    writeMacText(datagram, 2, upperDigits, dstUpper);
    lazyDebug().noquote() << QStringLiteral("Yes, got some package, the dst MAC = ")
                                 + QLatin1StringView(dst, 17);

    if (!isHostAddress(QLatin1StringView(dstUpper, 17))) {
        lazyDebug().noquote() << "This package is not belong to me.";
        return;
    }
    if (payloadLength > maxPayload) {
        lazyDebug().noquote() << "dropped a reply with a payload of" << payloadLength << "bytes";
        return;
    }

    // Each byte without its top bit. Bytes the datagram lacks would read as
    // NUL, which is no symbol: only the bytes present count.
    const qsizetype present = qBound(qsizetype(0), datagram.size() - 14, qsizetype(payloadLength));
    const QByteArrayView scrambled =
        present > 0 ? QByteArrayView(datagram).sliced(14, present) : QByteArrayView();

    const SplitPayload split = splitPlain(descrambled(scrambled, 0x7f));
    dispatch(split.zvrClass, split.payload, QString::fromLatin1(dst, 17), interfaceIndex);
    lazyDebug().noquote() << "handleZVRresponse::Left Handling recv Package.";
}

void ZVRUtils::dispatch(const QByteArray &zvrClass, const QByteArray &payload,
                        const QString &dstMac, int interfaceIndex)
{
    // A page emptied the list for a new search: nothing of it was acted on.
    if (IPCameraList.isEmpty() || IPCameraList.size() < knownSize)
        actedOn.clear();
    const QByteArrayView cameraItem = replyCameraItem(payload);
    const QByteArray camera = cameraItem.toByteArray().toUpper();
    const char c = zvrClass.isEmpty() ? '\0' : zvrClass.at(0);
    const int listed = cameraItem.isEmpty() ? -1 : listedIndex(QString::fromUtf8(cameraItem));
    // Judged before the pages hear of earlier replies, so that a command a
    // page sends on the first copy cannot let the next one through.
    if (isRepeat(camera, payload)) {
        lazyDebug().noquote() << "a repeated reply, not acted on again.";
        noteArrival(listed, interfaceIndex, c, false);
        return;
    }
    noteArrival(listed, interfaceIndex, c, true);

    // Queued signals of earlier replies reach their pages before this one
    // changes any record.
    QCoreApplication::sendPostedEvents();

    replyInterface = interfaceIndex;
    switch (c) {
    case '1': {
        const int idx = handleScanResponse(payload, dstMac);
        if (idx != -1) {
            lazyDebug().noquote() << "emit foundDevice()";
            emit foundDevice(idx);
        }
        break;
    }
    case '2': {
        const int idx = handlePasswordResponse(payload);
        if (idx != -1) {
            lazyDebug().noquote() << "emit gotPassword()";
            emit gotPassword(idx);
        }
        break;
    }
    case '3':
        if (handleNetConfigResponse(payload) == 0) {
            lazyDebug().noquote() << "emit gotNetworkConfig()";
            emit gotNetworkConfig();
        }
        break;
    case '4':
        if (handleAPsearchResponse(payload) == 0) {
            lazyDebug().noquote() << "emit gotAPnetwork()";
            emit gotAPnetwork();
        }
        break;
    case '8':
        if (handlePingResponse(payload) == 0) {
            lazyDebug().noquote() << "emit gotPingRsp()";
            emit gotPingRsp();
        }
        break;
    case '9': handleRestartResponse(payload); break;
    default: lazyDebug().noquote() << "Unknown ZVR class type:" << zvrClass; break;
    }
    replyInterface = 0;
    noteActedOn(camera, payload);
}

void ZVRUtils::noteArrival(int idx, int interfaceIndex, char zvrClass, bool actedOn)
{
    if (idx < 0 || idx >= IPCameraList.size())
        return;
    IPCamera &camera = IPCameraList[idx];
    // Setup and restart answers come before the camera moves; any other
    // answer comes from where it is now.
    if (actedOn && (zvrClass == '1' || zvrClass == '2' || zvrClass == '4' || zvrClass == '8'))
        camera.awaitsNewLink = false;
    if (interfaceIndex <= 0)
        return;
    const linkSocket *l = linkByIndex(interfaceIndex);
    if (!l) {
        // An interface that came up since the interfaces were last read.
        refreshLinks();
        l = linkByIndex(interfaceIndex);
    }
    if (!l || l->link.loopback || !isHardwareAddress(l->link.hardwareAddress))
        return;
    if (!camera.answeredLinks.contains(interfaceIndex)) {
        if (camera.answeredLinks.size() >= linksPerCamera)
            camera.answeredLinks.removeFirst();
        camera.answeredLinks.append(interfaceIndex);
    }
    // A copy says where else the camera is heard, not where it answers.
    if (!actedOn || camera.hostLinkIndex == interfaceIndex)
        return;
    if (camera.hostLinkIndex > 0)
        lazyDebug().noquote() << camera.mac << "now answers on" << l->link.name;
    camera.hostLinkIndex = interfaceIndex;
    camera.hostMac = l->link.hardwareAddress.toLower();
}

bool ZVRUtils::isRepeat(const QByteArray &camera, const QByteArray &reply) const
{
    const auto it = actedOn.constFind(camera);
    return !camera.isEmpty() && it != actedOn.cend() && it->contains(reply);
}

void ZVRUtils::noteActedOn(const QByteArray &camera, const QByteArray &reply)
{
    if (camera.isEmpty())
        return;
    auto it = actedOn.find(camera);
    if (it == actedOn.end()) {
        // Made-up cameras cannot grow this past a bound; past it, replies
        // of further cameras act each time, as they would without it.
        if (actedOn.size() >= repeatCameras)
            return;
        it = actedOn.insert(camera, {});
    }
    // The oldest goes: one camera's made-up replies cost a bounded search.
    if (it->size() >= repeatsPerCamera)
        it->removeFirst();
    it->append(reply);
}

void ZVRUtils::forgetReplies(const QString &cameraMac, char zvrClass)
{
    const auto it = actedOn.find(cameraMac.toUpper().toUtf8());
    if (it != actedOn.end())
        it->removeIf([zvrClass](const QByteArray &r) { return r.startsWith(zvrClass); });
}

// ---------------------------------------------------------------- reply handlers

void ZVRUtils::indexList()
{
    macIndex.clear();
    // Backwards, so that of equal addresses the first wins, as a walk would.
    for (int i = int(IPCameraList.size()) - 1; i >= 0; --i)
        macIndex.insert(IPCameraList.at(i).mac, i);
    indexCurrent = true;
}

int listedCameraIndex(const QString &mac)
{
    for (int i = 0; i < IPCameraList.size(); ++i) {
        if (IPCameraList.at(i).mac == mac)
            return i;
    }
    return -1;
}

int ZVRUtils::listedIndex(const QString &mac)
{
    // Only the scan handler appends, and it notes the size: a list of
    // another size was emptied (or cut) by a page since.
    if (IPCameraList.size() != knownSize) {
        knownSize = IPCameraList.size();
        indexCurrent = false;
    }
    // A few cameras: a walk costs less than hashing.
    if (knownSize <= walkLimit) {
        for (int i = 0; i < knownSize; ++i)
            if (IPCameraList.at(i).mac == mac)
                return i;
        return -1;
    }
    if (!indexCurrent)
        indexList();
    const int idx = macIndex.value(mac, -1);
    if (idx < 0 || IPCameraList.at(idx).mac == mac)
        return idx;
    // A record changed in place: look again from scratch.
    indexList();
    return macIndex.value(mac, -1);
}

void ZVRUtils::noteListFull()
{
    // One line when the list fills, then one at 10, 100, 1000... refusals:
    // a flood costs a handful of lines, and the count still shows.
    ++refusedFull;
    if (refusedFull == 1)
        lazyDebug().noquote() << "camera list full:" << int(maxCameras)
                              << "cameras listed, further cameras are not listed.";
    else if (isPowerOfTen(refusedFull))
        lazyDebug().noquote() << "camera list full:" << refusedFull << "cameras not listed.";
}

QByteArrayView ZVRUtils::replyCameraItem(const QByteArray &payload)
{
    const qsizetype m = payload.indexOf("M=");
    if (m < 0)
        return QByteArrayView();
    return QByteArrayView(payload).sliced(m + 2).first(qMin(qsizetype(17), payload.size() - m - 2));
}

int ZVRUtils::findReplyCamera(const QByteArray &payload, const char *handler)
{
    if (!payload.contains("M=")) {
        lazyDebug().noquote() << QString::fromLatin1(handler)
                                     + QStringLiteral(", bad password msg.");
        return -1;
    }
    const QString replyMac = QString::fromUtf8(replyCameraItem(payload));
    lazyDebug().noquote() << QString::fromLatin1(handler) + QStringLiteral(", ") + QLatin1Char('"')
                                 + QString::fromUtf8(logText(payload)) + QLatin1Char('"');
    return listedIndex(replyMac);
}

int ZVRUtils::handleScanResponse(QByteArray payload, QString dstMac)
{
    const IPCamera record(payload, dstMac);
    lazyDebug().noquote() << ('"' + logText(payload) + '"');

    if (record.ip == QLatin1String("192.168.0.20"))
        defaultIpSeen = true;

    const int known = listedIndex(record.mac);
    if (known >= 0) {
        lazyDebug().noquote() << "duplicate Mac address, just update the information!";
        IPCameraList[known].updateScanInfo(record);
        return known;
    }

    bool refused = false;
    if (record.mac == broadcastMac || record.mac.isEmpty()) {
        lazyDebug().noquote() << "handleScanResponse:: MAC_Addr =" << record.mac;
        refused = true;
    } else if (!isHardwareAddress(record.mac)) {
        // Not logged: the text is whatever the sender made up.
        lazyDebug().noquote() << "handleScanResponse:: M item is no hardware address.";
        refused = true;
    }
    if (supportType != QLatin1String("ALL") && supportType != QString::fromUtf8(record.model)) {
        lazyDebug().noquote() << "unsupport device!";
        refused = true;
    }
    if (!refused && IPCameraList.size() >= maxCameras) {
        noteListFull();
        return -1;
    }
    if (!refused) {
        refusedFull = 0;
        IPCameraList.append(record);
        const int idx = int(IPCameraList.size()) - 1;
        knownSize = IPCameraList.size();
        if (indexCurrent)
            macIndex.insert(record.mac, idx);
        noteArrival(idx, replyInterface, '1', true);
        if (broadcastScan)
            ZVRGetPassword(idx);
        return idx;
    }
    lazyDebug().noquote() << "not a new device!";
    return -1;
}

int ZVRUtils::handlePasswordResponse(QByteArray payload)
{
    const int idx = findReplyCamera(payload, "ZVRUtils::handlePasswordResponse");
    if (idx < 0)
        return -1;
    IPCamera &camera = IPCameraList[idx];
    camera.cmdState = cmdStatePasswordSeen;
    camera.setPassword(payload);
    return idx;
}

int ZVRUtils::handleNetConfigResponse(QByteArray payload)
{
    const int idx = findReplyCamera(payload, "ZVRUtils::handleNetConfigResponse");
    if (idx < 0)
        return -1;
    IPCamera &camera = IPCameraList[idx];
    camera.cmdState = cmdStateIdle;
    camera.net.setNetworkConfig(payload);
    lazyDebug().noquote() << "get network parameter:" << ('"' + camera.net.Static_IP + '"');
    return 0;
}

int ZVRUtils::handleAPsearchResponse(QByteArray payload)
{
    const int idx = findReplyCamera(payload, "ZVRUtils::handleAPsearchResponse");
    if (idx < 0)
        return -1;
    IPCamera &camera = IPCameraList[idx];
    if (camera.cmdState != cmdStateAPSearch) {
        lazyDebug().noquote() << "I don't send AP search cmd:" << camera.cmdState;
        return -1;
    }
    camera.cmdState = cmdStateIdle;
    camera.apReplies += 1;
    camera.aps.setAPConfig(payload);
    return 0;
}

int ZVRUtils::handlePingResponse(QByteArray payload)
{
    const int idx = findReplyCamera(payload, "ZVRUtils::handlePingResponse");
    if (idx < 0)
        return -1;
    IPCamera &camera = IPCameraList[idx];
    camera.cmdState = cmdStateIdle;
    camera.getPingResult(payload);
    return 0;
}

int ZVRUtils::handleRestartResponse(QByteArray payload)
{
    const int idx = findReplyCamera(payload, "ZVRUtils::handleRestartResponse");
    if (idx < 0)
        return -1;
    IPCameraList[idx].cmdState = cmdStateIdle;
    return 0;
}

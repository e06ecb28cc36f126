#ifndef CAMGUIDE_TESTS_HOSTLINKS_H
#define CAMGUIDE_TESTS_HOSTLINKS_H

// Interfaces of a computer for a test's link source. The loopback addresses
// 127.0.0.2 and up stand for the IPv4 addresses of separate links.

#include "protocol/hostaddress.h"

#include <QHostAddress>
#include <QString>

// An interface; no IPv4 address where ipv4 is null.
inline hostLink testLink(const QString &name, int index, const QString &mac, const char *ipv4,
                         bool up = true)
{
    hostLink l;
    l.name = name;
    l.index = index;
    l.hardwareAddress = mac;
    if (ipv4)
        l.ipv4 = QHostAddress(QString::fromLatin1(ipv4));
    l.up = up;
    return l;
}

// The loopback as Linux reports it: index 1, an all-zero hardware address.
inline hostLink testLoopback()
{
    hostLink l =
        testLink(QStringLiteral("lo"), 1, QStringLiteral("00:00:00:00:00:00"), "127.0.0.1");
    l.loopback = true;
    return l;
}

#endif

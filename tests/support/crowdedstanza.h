#pragma once

#include <QString>

// Chat messages as an attacker shapes them: under the server's size limit,
// but crowded with what makes an XML parser's work grow faster than the bytes.
namespace CrowdedStanza {

enum class Shape {
    Attributes,   // one element with thousands of attributes
    Elements,     // thousands of empty elements
    Namespaces,   // thousands of elements, each declaring a namespace
    LongValue,    // one attribute value as long as the stanza
};

// Prosody's c2s_stanza_size_limit: the largest stanza the server takes.
constexpr int serverLimit = 256 * 1024;

QString shapeName(Shape shape);
// A chat message to `toJid` with id `id` and the body "crowded", the crowd
// beside the body, the whole just under `bytes` bytes.
QString chat(Shape shape, const QString &toJid, const QString &id, int bytes = serverLimit - 1024);
// Whitespace between stanzas, as a client keeps its stream alive with, as long
// as the server's size limit. Expat from 2.6 (and Debian 12's 2.5.0-1+deb12u5)
// parses a token it could not finish again only once the bytes after its
// start have doubled: a server holds a crowded stanza, and everything after
// it on the stream, until this much more has come.
QByteArray flush();

} // namespace CrowdedStanza

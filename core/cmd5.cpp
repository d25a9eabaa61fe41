#include "cmd5.h"

#include <QCryptographicHash>
#include <cstdio>
#include <cstring>

void CMD5::GenerateMD5(const unsigned char *buffer, int length)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (buffer && length > 0)
        hash.addData(reinterpret_cast<const char *>(buffer), length);
    std::memcpy(m_digest, hash.result().constData(), sizeof m_digest);
}

const char *CMD5::ToString() const
{
    // Per thread, so that the signaling thread and the GUI thread never share it.
    thread_local char text[33];
    std::memset(text, 0, sizeof text);
    for (int i = 0; i < 16; ++i)
        std::snprintf(text + 2 * i, 3, "%02X", m_digest[i]);
    return text;
}

#pragma once

// MD5 of a byte buffer, rendered as upper-case hexadecimal text.
// Usage: construct, GenerateMD5, ToString, copy the text at once.
class CMD5
{
public:
    CMD5() = default;

    void GenerateMD5(const unsigned char *buffer, int length);

    // 32 upper-case hex digits, NUL-terminated. The buffer is shared by every
    // CMD5 of the calling thread: the text is valid until its next ToString().
    const char *ToString() const;

private:
    unsigned char m_digest[16] = {};
};

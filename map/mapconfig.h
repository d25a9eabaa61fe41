#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The values of a map configuration file (".map") and its two text forms: the
// reader, which ignores the "//" comments that earlier versions put after
// values, and the layout in which the import writes a configuration copy.
struct MapConfig
{
    // Larger bitmaps are no map of a building; the import draws them a band
    // at a time and the map pages show a copy.
    static constexpr int maxSide = 16384;
    // A display image that is not read a row at a time (other formats, an
    // interlaced PNG) is decoded whole to be drawn and shown: what its decoder
    // holds, at most an 8192 x 8192 picture at 4 bytes a pixel, keeps that
    // within what a 16384 x 16384 PNG map may add.
    static constexpr qint64 maxDecodedWholeBytes = qint64(8192) * 8192 * 4;

    int          mapType      = 1;
    uint         modifiedTime = 0;
    double       resolution   = 0;
    double       bmpX         = 0;
    double       bmpY         = 0;
    int          bmpW         = 0;
    int          bmpH         = 0;
    int          beautifyW    = 0;
    int          beautifyH    = 0;
    QString      original;             // original_url
    QString      bmp;                  // bmp_url
    QString      beautify;             // beautify_url
    QString      data;                 // data_url
    QVariantList virtualPath;          // segments, each a list of numbers
    QVariantList virtualWall;

    bool        isObject      = false; // the text was a JSON object
    bool        segmentsValid = true;  // every segment given is four finite numbers
    QStringList keysSet;               // the known keys the text held

    static QString stripComments(const QString &text);
    static MapConfig parse(const QString &text);
    static bool hasRail(const QString &text);

    // The configuration copy: one member a line, four-blank indentation, the
    // segments' numbers rounded, no newline after the closing brace.
    QByteArray toCopyText() const;
};

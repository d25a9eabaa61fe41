#!/bin/sh
# Installs the Debian 12 packages that build, run and test Movra, and those for
# looking at its pages under Xvfb (ImageMagick's import, xdotool; openbox, a window
# manager with workspaces, for the second-start test). Safe to run twice.
set -e
PKGS="cmake ninja-build g++ pkg-config \
 qtbase5-dev qtdeclarative5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools \
 qml-module-qtquick-window2 qml-module-qtquick-controls qml-module-qtquick-controls2 \
 qml-module-qtquick-dialogs qml-module-qtquick-layouts qml-module-qtgraphicaleffects \
 qml-module-qtquick-localstorage qml-module-qt-labs-settings qml-module-qtmultimedia \
 qml-module-qttest libqt5sql5-sqlite libqt5sql5-odbc libqt5multimedia5-plugins \
 libssl-dev libcurl4-openssl-dev zlib1g-dev libdeflate-dev libqxmpp-dev prosody lua5.2 \
 libpng-dev libzip-dev libfreexl-dev libxlsxwriter-dev \
 janus gstreamer1.0-plugins-bad gstreamer1.0-nice gstreamer1.0-plugins-good gstreamer1.0-plugins-base \
 gstreamer1.0-libav libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libgstreamer-plugins-bad1.0-dev \
 libnice-dev iproute2 util-linux libxcb1-dev \
 xvfb xauth python3 librsvg2-bin fonts-wqy-microhei imagemagick xdotool openbox"
missing=""
for p in $PKGS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing

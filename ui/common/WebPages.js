// The maker's web pages. Their addresses are settings of the installation,
// which the application object hands out by key; nothing is compiled in.
.pragma library

var cloudSignIn = "web/cloudSignInUrl"
var downloads = "web/downloadsUrl"
var downloadsEn = "web/downloadsUrlEn"

// The downloads page for a UI language: English has its own page.
function downloadsPage(language) {
    return language === "en" ? downloadsEn : downloads
}

// The address of a page; an installation that gives no English downloads
// page uses its general one.
function address(app, key) {
    var url = String(app.installationValue(key))
    if (url === "" && key === downloadsEn)
        url = String(app.installationValue(downloads))
    return url
}

// app: the application object (movraApp); toast: the root window's toast
// box, which says so when the installation gives no address.
function open(app, key, toast) {
    return openAddress(address(app, key), toast)
}

function openAddress(url, toast) {
    if (url === "") {
        toast.show("warn_with_timer", qsTr("No web address is set for this page."))
        return false
    }
    return Qt.openUrlExternally(url)
}

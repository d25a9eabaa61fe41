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

// app: the application object (movraApp). An installation without the
// address opens nothing.
function open(app, key) {
    var url = address(app, key)
    return url !== "" && Qt.openUrlExternally(url)
}

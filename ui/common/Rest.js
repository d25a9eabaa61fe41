// The REST requests of the maker's service, on plain values: each is sent
// through the REST client given (movraHttpAdm) under the base URL given, with
// the request id given, which it returns. Bodies are written by the JSON
// serialiser, query values percent-encoded.
.pragma library

function _body(value) {
    return JSON.stringify(value, null, 4)
}

function verifyCompany(http, base, id, serialNum, companyName) {
    http.putHttpMessage(id, base + "/robot", _body({ enterpriseNum: String(companyName), serialNum: String(serialNum) }))
    return id
}

// The digest is also passed as the message, which a GET does not send.
function getChargeInfo(http, base, id, md5) {
    http.getHttpMessage(id, base + "/cs/charge-stubs/" + encodeURIComponent(md5), String(md5))
    return id
}

function setChargeStatus(http, base, id, chargeID, status) {
    http.putHttpMessage(id, base + "/cs/charge-stubs/status?id=" + encodeURIComponent(chargeID)
                        + "&status=" + encodeURIComponent(status), "")
    return id
}

// posList: the points of the map's marks file; its charge docks are stored.
function uploadChargeInfo(http, base, id, md5, posList) {
    var stubs = posList.filter(function (point) {
        return point.point_type === "charge_position"
    }).map(function (point) {
        return { md5: String(md5), name: String(point.point_name), orientate: String(point.theta),
                 x: String(point.map_x), y: String(point.map_y) }
    })
    http.postHttpMessage(id, base + "/cs/charge-stubs/saveStubs", _body({ md5: String(md5), stubs: stubs }))
    return id
}

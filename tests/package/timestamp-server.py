#!/usr/bin/env python3
"""A stand-in time-stamp server for the signing test, on the loopback address only.

It answers both protocols a code-signing time-stamp server speaks on one address:
RFC 3161 (a request of type application/timestamp-query, answered by `openssl ts
-reply`) and the older Authenticode one (a base64 request naming the signature to
be stamped, answered by a base64 PKCS #7 signature of those bytes, with its
signing time, made by `openssl cms -sign`). Both are signed with the time-stamp
authority's certificate and key given.

    timestamp-server.py <folder> <port file> <seconds>

The folder holds tsa.cnf (the `openssl ts` configuration), tsa.pem and tsa.key;
the port chosen is written to the port file; the server ends by itself after the
seconds given, or after 64 requests, whichever comes first.
"""
import base64
import http.server
import os
import subprocess
import sys
import tempfile
import time

folder, port_file, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
MAX_REQUESTS = 64


def der_item(data, offset):
    """The tag, the start of the contents and the end of one DER item at offset."""
    tag = data[offset]
    length = data[offset + 1]
    start = offset + 2
    if length & 0x80:
        count = length & 0x7F
        length = int.from_bytes(data[start:start + count], "big")
        start += count
    return tag, start, start + length


def der_children(data, start, end):
    items = []
    while start < end:
        item = der_item(data, start)
        items.append(item)
        start = item[2]
    return items


def authenticode_blob(request):
    """The signature bytes an Authenticode time-stamp request asks to be stamped:
    SEQUENCE { type OID, [attributes,] ContentInfo { data OID, [0] { OCTET STRING } } }."""
    _, start, end = der_item(request, 0)
    content_info = der_children(request, start, end)[-1]
    explicit = der_children(request, content_info[1], content_info[2])[1]
    octets = der_children(request, explicit[1], explicit[2])[0]
    return request[octets[1]:octets[2]]


def run(*command, data):
    with tempfile.TemporaryDirectory() as scratch:
        query, reply = os.path.join(scratch, "query"), os.path.join(scratch, "reply")
        with open(query, "wb") as f:
            f.write(data)
        subprocess.run([arg.replace("@query", query).replace("@reply", reply) for arg in command], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(reply, "rb") as f:
            return f.read()


class Handler(http.server.BaseHTTPRequestHandler):
    served = 0

    def do_POST(self):
        Handler.served += 1
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.headers.get("Content-Type", "") == "application/timestamp-query":
            reply = run("openssl", "ts", "-reply", "-config", os.path.join(folder, "tsa.cnf"), "-queryfile", "@query",
                        "-out", "@reply", data=body)
            kind = "application/timestamp-reply"
        else:
            signature = authenticode_blob(base64.b64decode(body))
            reply = base64.b64encode(run("openssl", "cms", "-sign", "-binary", "-nodetach", "-nosmimecap", "-md",
                                         "sha1", "-outform", "DER", "-signer", os.path.join(folder, "tsa.pem"),
                                         "-inkey", os.path.join(folder, "tsa.key"), "-in", "@query", "-out", "@reply",
                                         data=signature))
            kind = "application/octet-stream"
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
server.timeout = 0.5
with open(port_file + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".part", port_file)
deadline = time.monotonic() + seconds
while time.monotonic() < deadline and Handler.served < MAX_REQUESTS:
    server.handle_request()

#!/usr/bin/env python3
"""A small web server for the tests: serves one folder over HTTP and HTTPS on 127.0.0.1.

Usage: test_web_server.py <folder> <certificate.pem> <key.pem>
Prints "http <port>" and "https <port>" once both listen, then serves until killed.

Some paths behave badly on purpose (a digest, a name ending in ".sha256", is always served plainly,
so a bad installer can have a good digest beside it):
  /slow/...  answers 200 with a large body sent slowly (a download to abort);
  /cut/...   promises more bytes than it sends, then closes (a connection lost midway);
  /broken/...  answers 500 (a server error other than a missing document);
  /lagging/...  answers after a second.
"""
import ssl
import sys
import threading
import time
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

root, cert, key = sys.argv[1:4]


class Handler(SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=root, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
        if "/lagging/" in self.path:
            time.sleep(1.0)
        if self.path.endswith(".sha256") or "/lagging/" in self.path:
            super().do_GET()
            return
        if "/slow/" in self.path:
            chunk = b"s" * 65536
            self.send_response(200)
            self.send_header("Content-Length", str(len(chunk) * 200))
            self.end_headers()
            try:
                for _ in range(200):
                    self.wfile.write(chunk)
                    self.wfile.flush()
                    time.sleep(0.1)
            except OSError:
                pass
            return
        if "/broken/" in self.path:
            self.send_error(500)
            return
        if "/cut/" in self.path:
            self.send_response(200)
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            self.wfile.write(b"c" * 50000)
            self.wfile.flush()
            self.close_connection = True
            return
        super().do_GET()


plain = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
secure = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
secure.socket = context.wrap_socket(secure.socket, server_side=True)
for server in (plain, secure):
    threading.Thread(target=server.serve_forever, daemon=True).start()
print("http", plain.server_address[1], flush=True)
print("https", secure.server_address[1], flush=True)
threading.Event().wait()

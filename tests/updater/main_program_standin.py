#!/usr/bin/env python3
"""A stand-in main program for the update program's tests: answers on the
main program's channel (a Unix socket) as Quillmark5 does.

    main_program_standin.py <socket path> closes|ignores

"running" is answered "running". "close" is answered "closed" and the
program ends (closes), or is never answered (ignores). A client that leaves
without a request (one that only looks whether the channel is held) is let
go. Prints "ready" once it listens.
"""
import os
import socket
import sys

path, behaviour = sys.argv[1], sys.argv[2]
if os.path.exists(path):
    os.unlink(path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(16)
print("ready", flush=True)
kept = []


def reply(connection, line):
    try:
        connection.sendall(line)
    except OSError:
        pass  # the client did not wait for the reply
    connection.close()


while True:
    connection, _ = server.accept()
    request = b""
    while not request.endswith(b"\n"):
        chunk = connection.recv(64)
        if not chunk:
            break
        request += chunk
    request = request.strip()
    if not request:
        connection.close()
    elif request == b"running":
        reply(connection, b"running\n")
    elif request == b"close" and behaviour == "closes":
        reply(connection, b"closed\n")
        server.close()
        os.unlink(path)
        sys.exit(0)
    else:
        kept.append(connection)

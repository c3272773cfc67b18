#!/usr/bin/python3
# A Wayland client asking the compositor for an xdg-activation token, as a launcher does before it
# starts a program, and printing it. Speaks the wire protocol itself (no binding library is packaged).
#   activation-token.py [APP_ID]      (WAYLAND_DISPLAY and XDG_RUNTIME_DIR name the compositor)
# Exit status: 0 printed a token; 2 no compositor; 3 it offers no xdg_activation_v1.
import os
import socket
import struct
import sys


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def message(obj, opcode, payload=b""):
    return struct.pack("<II", obj, (8 + len(payload)) << 16 | opcode) + payload


def main():
    display = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
    path = display if display.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], display)
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        connection.connect(path)
    except OSError as error:
        print("no compositor at", path, ":", error, file=sys.stderr)
        return 2
    registry, sync, activation, token = 2, 3, 4, 5
    connection.sendall(message(1, 1, struct.pack("<I", registry)) + message(1, 0, struct.pack("<I", sync)))
    buffer = b""
    synced = False
    offered = None
    answer = None
    while answer is None:
        chunk = connection.recv(65536)
        if not chunk:
            break
        buffer += chunk
        while len(buffer) >= 8:
            obj, word = struct.unpack_from("<II", buffer)
            size, opcode = word >> 16, word & 0xFFFF
            if len(buffer) < size:
                break
            body, buffer = buffer[8:size], buffer[size:]
            if obj == registry and opcode == 0:  # global: name, interface, version
                name, length = struct.unpack_from("<II", body)
                interface = body[8:8 + length - 1].decode()
                if interface == "xdg_activation_v1":
                    offered = name
            elif obj == sync and opcode == 0 and not synced:  # the globals are all told
                synced = True
                if offered is None:
                    print("the compositor offers no xdg_activation_v1", file=sys.stderr)
                    return 3
                bind = struct.pack("<I", offered) + string("xdg_activation_v1") + struct.pack("<II", 1, activation)
                request = message(registry, 0, bind) + message(activation, 1, struct.pack("<I", token))
                if len(sys.argv) > 1:
                    request += message(token, 1, string(sys.argv[1]))
                connection.sendall(request + message(token, 3))
            elif obj == token and opcode == 0:  # done: the token
                length = struct.unpack_from("<I", body)[0]
                answer = body[4:4 + length - 1].decode()
            elif obj == 1 and opcode == 0:  # wl_display.error
                print("protocol error", body, file=sys.stderr)
                return 4
    if answer is None:
        print("the compositor closed the connection", file=sys.stderr)
        return 2
    print(answer, flush=True)
    return 0


sys.exit(main())

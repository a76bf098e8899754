"""Decodes one login call with Python's own Thrift library, as an independent reader.

Usage: decode_login.py <service.thrift> <body file>. Prints the message header and every field
of the login's argument that is present, one "path=value" line each, sorted.
"""
import importlib
import os
import subprocess
import sys
import tempfile

from thrift.protocol import TBinaryProtocol
from thrift.transport import TTransport


def fields(prefix, value, out):
    if hasattr(value, "thrift_spec"):
        for spec in value.thrift_spec:
            if spec is None:
                continue
            name = spec[2]
            child = getattr(value, name)
            if child is not None:
                fields(prefix + "." + name if prefix else name, child, out)
    else:
        out.append("%s=%r" % (prefix, value))


def main():
    idl, body_file = sys.argv[1], sys.argv[2]
    generated = tempfile.mkdtemp()
    subprocess.run(["thrift", "--gen", "py", "-out", generated, idl], check=True)
    sys.path.insert(0, generated)
    with open(idl) as source:
        service = next(line.split()[1] for line in source if line.startswith("service "))
    stem = os.path.splitext(os.path.basename(idl))[0]
    module = importlib.import_module(stem + "." + service)
    with open(body_file, "rb") as body:
        transport = TTransport.TMemoryBuffer(body.read())
    protocol = TBinaryProtocol.TBinaryProtocol(transport, strictRead=True, strictWrite=True)
    name, kind, seqid = protocol.readMessageBegin()
    args = module.login_args()
    args.read(protocol)
    protocol.readMessageEnd()
    out = []
    fields("", args, out)
    print("message %s %d %d" % (name, kind, seqid))
    for line in sorted(out):
        print(line)


main()

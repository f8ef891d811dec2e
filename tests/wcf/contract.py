#!/usr/bin/env python3
"""Readies the contract that svcutil made from the stand-in server's description for hosting.

Usage: contract.py GENERATED.cs CONTRACT.cs DEFAULTS.cs

svcutil gives a paged operation only its first answer member, so `itemCount` is put back as an out argument after
the result, where the description has it. The client class, which a host does not need, is left out. DEFAULTS.cs gets
`OfficeBase`, which answers every operation with nothing and which the host's office overrides where it has answers.
"""
import re
import sys

generated, contract_out, defaults_out = sys.argv[1:4]
source = open(generated, encoding="utf-8").read()

interface_start = source.index("public interface IMobileAppService {")
interface_end = source.index("\n}\n", interface_start) + 3
client_end = source.index("namespace tempuri.org {")
interface = source[interface_start:interface_end]

method = re.compile(r"^    (\S+) (\w+)\((.*)\);$", re.M)


def response_members(operation):
    match = re.search(r"public partial class %sResponse\b.*?\n    }\n" % operation, source, re.S)
    return re.findall(r"DataMemberAttribute\(.*?\)\]\s+public (\S+) (\w+) \{", match.group(0)) if match else []


def with_out_arguments(found):
    result, operation, arguments = found.groups()
    extra = [(kind, name) for kind, name in response_members(operation) if name != operation + "Result"]
    outs = ", ".join("out %s %s" % member for member in extra)
    if outs:
        arguments = arguments + ", " + outs if arguments else outs
    return "    %s %s(%s);" % (result, operation, arguments)


interface = method.sub(with_out_arguments, interface)
open(contract_out, "w", encoding="utf-8").write(source[:interface_start] + interface + source[client_end:])

lines = ["// Made by contract.py from the contract; every operation answers with nothing until the office says more.",
         "public abstract class OfficeBase : IMobileAppService {"]
for found in method.finditer(interface):
    result, operation, arguments = found.groups()
    body = []
    for argument in filter(None, (a.strip() for a in arguments.split(","))):
        parts = argument.split()
        if parts[0] == "out":
            body.append("%s = default(%s);" % (parts[2], parts[1]))
    if result != "void":
        body.append("return Answers.Nothing<%s>();" % result)
    lines.append("    public virtual %s %s(%s) { %s }" % (result, operation, arguments, " ".join(body)))
lines.append("}")
open(defaults_out, "w", encoding="utf-8").write("\n".join(lines) + "\n")

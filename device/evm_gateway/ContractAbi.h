#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/result/Result.h"

namespace device {

// One input or output of a contract function as its ABI entry names it.
struct AbiParameter {
    std::string name;
    std::string type;
};

// A function's ABI entry and the call data and answers of the standard contract ABI, for the
// types the game's contract reads use: address, uint8 to uint256, bool, string and uintN[].
struct AbiFunction {
    std::string name;
    std::vector<AbiParameter> inputs;
    std::vector<AbiParameter> outputs;

    // "name(type,type)", the text whose hash gives the selector.
    std::string Signature() const;
    // The first four bytes of the signature's Keccak-256, as eight lower-case hex digits.
    std::string SelectorHex() const;

    // The function's entry in the ABI's JSON array: the first of that name whose inputs number
    // argumentCount (several overloads share a name). Fails for a name the ABI lacks, an entry
    // that is no function, or a type this reader does not take.
    static engine::Result<AbiFunction> Find(std::string_view abiJson, std::string_view functionName,
                                            std::size_t argumentCount);

    // The call data as "0x" and hex: the selector, then each argument in order, an address as its
    // 20 bytes and a number as its big-endian value, each in one 32-byte word. Arguments are
    // texts: an address "0x" and 40 hex digits, a number in decimal digits that fits the type.
    engine::Result<std::string> EncodeCall(const std::vector<std::string>& arguments) const;

    // The answer of an eth_call ("0x" and hex) read by the output types: one output as its text
    // (a decimal number, "0x" and the address in lower case, "true" or "false", the string
    // itself, a JSON array of decimal texts), several as a JSON object keyed by the output names
    // (numbers as decimal texts, bool as true or false). Fails for hex of the wrong length, an
    // offset or length outside the answer, or a value that does not fit its type.
    engine::Result<std::string> DecodeAnswer(std::string_view answerHex) const;
};

// The arguments text of a call: a JSON array of texts, or the empty JSON string "" for none.
engine::Result<std::vector<std::string>> ReadCallArguments(std::string_view argumentsJson);

}  // namespace device

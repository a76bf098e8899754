#include "device/evm_gateway/ContractAbi.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/crypto/Hex.h"
#include "engine/crypto/Keccak256.h"
#include "engine/json/Json.h"

namespace device {
namespace {

using boost::multiprecision::cpp_int;
using Word = std::vector<std::uint8_t>;

constexpr std::size_t WordSize = 32;

struct TypeShape {
    enum class Kind { Address, Unsigned, Bool, String, UnsignedArray } kind;
    // Bits of an unsigned number or of an array's elements.
    int bits = 256;
};

// "uint" alone is uint256; otherwise 8 to 256 bits in steps of 8.
std::optional<int> UnsignedBits(std::string_view type) {
    if (!type.starts_with("uint")) {
        return std::nullopt;
    }
    const std::string_view digits = type.substr(4);
    if (digits.empty()) {
        return 256;
    }
    int bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
    if (error != std::errc() || end != digits.data() + digits.size() || bits < 8 || bits > 256 ||
        bits % 8 != 0) {
        return std::nullopt;
    }
    return bits;
}

std::optional<TypeShape> ShapeOf(std::string_view type) {
    if (type == "address") {
        return TypeShape{TypeShape::Kind::Address};
    }
    if (type == "bool") {
        return TypeShape{TypeShape::Kind::Bool};
    }
    if (type == "string") {
        return TypeShape{TypeShape::Kind::String};
    }
    if (type.ends_with("[]")) {
        if (const auto bits = UnsignedBits(type.substr(0, type.size() - 2))) {
            return TypeShape{TypeShape::Kind::UnsignedArray, *bits};
        }
        return std::nullopt;
    }
    if (const auto bits = UnsignedBits(type)) {
        return TypeShape{TypeShape::Kind::Unsigned, *bits};
    }
    return std::nullopt;
}

bool IsDynamic(const TypeShape& shape) {
    return shape.kind == TypeShape::Kind::String || shape.kind == TypeShape::Kind::UnsignedArray;
}

// The ABI names "uint" uint256 in its signatures.
std::string CanonicalType(const std::string& type) {
    if (type == "uint") {
        return "uint256";
    }
    if (type == "uint[]") {
        return "uint256[]";
    }
    return type;
}

engine::Result<std::vector<AbiParameter>> ReadParameters(const engine::JsonValue& entry, const char* key,
                                                         bool inputs) {
    using Failure = engine::Result<std::vector<AbiParameter>>;
    std::vector<AbiParameter> parameters;
    const auto member = entry.find(key);
    if (member == entry.end()) {
        return Failure::Success(std::move(parameters));
    }
    if (!member->is_array()) {
        return Failure::Failure(std::string("its ") + key + " are no array");
    }
    for (const engine::JsonValue& item : *member) {
        AbiParameter parameter{engine::Json::Get<std::string>(item, "name", ""),
                               engine::Json::Get<std::string>(item, "type", "")};
        const auto shape = ShapeOf(parameter.type);
        const bool usable = shape && (!inputs || shape->kind == TypeShape::Kind::Address ||
                                      shape->kind == TypeShape::Kind::Unsigned);
        if (!usable) {
            return Failure::Failure("the type \"" + parameter.type + "\" is not read by this gateway");
        }
        parameters.push_back(std::move(parameter));
    }
    return Failure::Success(std::move(parameters));
}

bool IsAddress(std::string_view text) {
    return text.size() == 42 && text.starts_with("0x") &&
           std::all_of(text.begin() + 2, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

Word WordOf(const cpp_int& value) {
    Word bytes;
    boost::multiprecision::export_bits(value, std::back_inserter(bytes), 8);
    if (value == 0) {
        bytes.clear();
    }
    Word word(WordSize - bytes.size(), 0);
    word.insert(word.end(), bytes.begin(), bytes.end());
    return word;
}

cpp_int ValueOf(const std::uint8_t* word, std::size_t size = WordSize) {
    cpp_int value;
    boost::multiprecision::import_bits(value, word, word + size, 8);
    return value;
}

// Decimal digits only: no sign, no space, no point, whatever the locale.
std::optional<cpp_int> ReadDecimal(std::string_view text, int bits) {
    if (text.empty() || text.size() > 78 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    cpp_int value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
    }
    if (value >> bits != 0) {
        return std::nullopt;
    }
    return value;
}

std::string Decimal(const cpp_int& value) {
    return value.str();
}

// Reads an answer's words, each check a failure with its reason.
class AnswerReader final {
public:
    explicit AnswerReader(const std::vector<std::uint8_t>& data) : _data(data) {}

    std::optional<cpp_int> WordAt(std::size_t offset) const {
        if (offset > _data.size() || _data.size() - offset < WordSize) {
            return std::nullopt;
        }
        return ValueOf(_data.data() + offset);
    }

    // An offset or a count: a word that fits in the answer's size.
    std::optional<std::size_t> SizeAt(std::size_t offset) const {
        const auto value = WordAt(offset);
        if (!value || *value > _data.size()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(*value);
    }

    engine::Result<engine::JsonValue> Static(const TypeShape& shape, std::size_t offset) const {
        using Out = engine::Result<engine::JsonValue>;
        const auto value = WordAt(offset);
        if (!value) {
            return Out::Failure("the answer ends inside a value");
        }
        switch (shape.kind) {
            case TypeShape::Kind::Address:
                if (*value >> 160 != 0) {
                    return Out::Failure("an address has bits above its 20 bytes");
                }
                return Out::Success(
                    "0x" + engine::Hex::Encode(engine::ByteSpan(_data.data() + offset + 12, WordSize - 12)));
            case TypeShape::Kind::Bool:
                if (*value > 1) {
                    return Out::Failure("a bool is neither 0 nor 1");
                }
                return Out::Success(engine::JsonValue(*value == 1));
            default:
                if (*value >> shape.bits != 0) {
                    return Out::Failure("a number does not fit in " + std::to_string(shape.bits) + " bits");
                }
                return Out::Success(Decimal(*value));
        }
    }

    engine::Result<engine::JsonValue> Dynamic(const TypeShape& shape, std::size_t headOffset) const {
        using Out = engine::Result<engine::JsonValue>;
        const auto start = SizeAt(headOffset);
        const auto count = start ? SizeAt(*start) : std::nullopt;
        if (!count) {
            return Out::Failure("an offset or length lies outside the answer");
        }
        const std::size_t body = *start + WordSize;
        if (shape.kind == TypeShape::Kind::String) {
            if (_data.size() - body < *count) {
                return Out::Failure("a string runs past the answer");
            }
            return Out::Success(std::string(_data.begin() + static_cast<std::ptrdiff_t>(body),
                                            _data.begin() + static_cast<std::ptrdiff_t>(body + *count)));
        }
        if ((_data.size() - body) / WordSize < *count) {
            return Out::Failure("an array runs past the answer");
        }
        engine::JsonValue items = engine::JsonValue::array();
        const TypeShape element{TypeShape::Kind::Unsigned, shape.bits};
        for (std::size_t i = 0; i < *count; ++i) {
            auto item = Static(element, body + i * WordSize);
            if (!item) {
                return item;
            }
            items.push_back(std::move(*item));
        }
        return Out::Success(std::move(items));
    }

private:
    const std::vector<std::uint8_t>& _data;
};

std::string TextForm(const engine::JsonValue& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return engine::Json::Dump(value);
}

}  // namespace

std::string AbiFunction::Signature() const {
    std::string signature = name + "(";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        signature += (i == 0 ? "" : ",") + CanonicalType(inputs[i].type);
    }
    return signature + ")";
}

std::string AbiFunction::SelectorHex() const {
    return engine::Keccak256::HashHex(Signature()).substr(0, 8);
}

engine::Result<AbiFunction> AbiFunction::Find(std::string_view abiJson, std::string_view functionName,
                                              std::size_t argumentCount) {
    using Out = engine::Result<AbiFunction>;
    auto abi = engine::Json::Parse(abiJson);
    if (!abi) {
        return Out::Failure("the ABI is no JSON: " + abi.Error());
    }
    if (!abi->is_array()) {
        return Out::Failure("the ABI is no JSON array");
    }
    for (const engine::JsonValue& entry : *abi) {
        if (!entry.is_object() || engine::Json::Get<std::string>(entry, "name", "") != functionName ||
            engine::Json::Get<std::string>(entry, "type", "function") != "function") {
            continue;
        }
        const auto inputs = entry.find("inputs");
        const std::size_t inputCount = inputs != entry.end() && inputs->is_array() ? inputs->size() : 0;
        if (inputCount != argumentCount) {
            continue;
        }
        AbiFunction function{std::string(functionName), {}, {}};
        auto readInputs = ReadParameters(entry, "inputs", true);
        auto readOutputs = readInputs ? ReadParameters(entry, "outputs", false) : readInputs;
        if (!readOutputs) {
            return Out::Failure("the ABI entry of " + function.name + ": " + readOutputs.Error());
        }
        function.inputs = std::move(*readInputs);
        function.outputs = std::move(*readOutputs);
        return Out::Success(std::move(function));
    }
    return Out::Failure("the ABI has no function " + std::string(functionName) + " of " +
                        std::to_string(argumentCount) + " inputs");
}

engine::Result<std::string> AbiFunction::EncodeCall(const std::vector<std::string>& arguments) const {
    using Out = engine::Result<std::string>;
    if (arguments.size() != inputs.size()) {
        return Out::Failure(name + " takes " + std::to_string(inputs.size()) + " arguments, not " +
                            std::to_string(arguments.size()));
    }
    std::string data = "0x" + SelectorHex();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const TypeShape shape = *ShapeOf(inputs[i].type);
        const std::string& argument = arguments[i];
        if (shape.kind == TypeShape::Kind::Address) {
            if (!IsAddress(argument)) {
                return Out::Failure("argument " + std::to_string(i + 1) + " is no address");
            }
            data += std::string(24, '0');
            std::transform(argument.begin() + 2, argument.end(), std::back_inserter(data), [](char c) {
                return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            });
            continue;
        }
        const auto value = ReadDecimal(argument, shape.bits);
        if (!value) {
            return Out::Failure("argument " + std::to_string(i + 1) + " is no decimal " + inputs[i].type);
        }
        data += engine::Hex::Encode(WordOf(*value));
    }
    return Out::Success(std::move(data));
}

engine::Result<std::string> AbiFunction::DecodeAnswer(std::string_view answerHex) const {
    using Out = engine::Result<std::string>;
    if (!answerHex.starts_with("0x")) {
        return Out::Failure("the answer is no 0x hex");
    }
    const auto decoded = engine::Hex::Decode(answerHex.substr(2));
    if (!decoded) {
        return Out::Failure("the answer is no hex");
    }
    const engine::Bytes* data = &decoded.Value();
    if (data->size() % WordSize != 0 || data->size() < outputs.size() * WordSize) {
        return Out::Failure("the answer's " + std::to_string(data->size()) + " bytes do not hold " +
                            std::to_string(outputs.size()) + " values");
    }
    const AnswerReader reader(*data);
    engine::JsonValue values = engine::JsonValue::object();
    std::vector<engine::JsonValue> inOrder;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const TypeShape shape = *ShapeOf(outputs[i].type);
        auto value =
            IsDynamic(shape) ? reader.Dynamic(shape, i * WordSize) : reader.Static(shape, i * WordSize);
        if (!value) {
            return Out::Failure("output " + std::to_string(i + 1) + ": " + value.Error());
        }
        const std::string key = outputs[i].name.empty() ? std::to_string(i) : outputs[i].name;
        values[key] = *value;
        inOrder.push_back(std::move(*value));
    }
    if (outputs.size() == 1) {
        return Out::Success(TextForm(inOrder.front()));
    }
    return Out::Success(engine::Json::Dump(values));
}

engine::Result<std::vector<std::string>> ReadCallArguments(std::string_view argumentsJson) {
    using Out = engine::Result<std::vector<std::string>>;
    auto parsed = engine::Json::Parse(argumentsJson);
    if (!parsed) {
        return Out::Failure("the arguments are no JSON: " + parsed.Error());
    }
    if (parsed->is_string() && parsed->get<std::string>().empty()) {
        return Out::Success({});
    }
    if (!parsed->is_array()) {
        return Out::Failure("the arguments are no JSON array of texts");
    }
    std::vector<std::string> arguments;
    for (const engine::JsonValue& item : *parsed) {
        if (!item.is_string()) {
            return Out::Failure("the arguments are no JSON array of texts");
        }
        arguments.push_back(item.get<std::string>());
    }
    return Out::Success(std::move(arguments));
}

}  // namespace device

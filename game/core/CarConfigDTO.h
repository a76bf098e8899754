/*
 * One row of the car table, compared field by field; brace initialisation such as {13, 30000, 15,
 * 15, 13, 13} depends on declaration order.
 */
#pragma once

#include "engine/json/JsonFields.h"

namespace quendle {

struct CarConfigDTO final {
    int id = 0;
    int price = 0;
    int speed = 0;
    int acceleration = 0;
    int boostForce = 0;
    int boostStorage = 0;

    friend bool operator==(const CarConfigDTO&, const CarConfigDTO&) = default;
    QUENDLE_JSON_FIELDS(CarConfigDTO, id, price, speed, acceleration, boostForce, boostStorage)
};

}  // namespace quendle

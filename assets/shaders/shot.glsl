// What every shader of a camera's shot shares. Light is linear, with squaring standing in for the sRGB curve; what is
// written is sRGB again, with premultiplied alpha.

layout(std140) uniform Shot {
    mat4 viewProjection;
    mat4 shadowProjection;
    vec4 eye;  // w: how far behind an orthographic camera it was moved
    vec4 toKey, keyColor;
    vec4 sky, ground;
    vec4 toRim, rimColor;
    vec4 toSoftbox, surroundings;
    vec4 fogColor;
    float fogStart, fogSlope, shadowTexel, shadowReach;
    float shadowStrength, outputScale, flip;
    highp int lightCount;
    vec4 lightPlaces[16];  // w: 1 / range squared
    vec4 lightColors[16];
};

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

vec4 ToClip(vec3 world) {
    return viewProjection * vec4(world, 1.0) * vec4(1.0, flip, 1.0, 1.0);
}

float FogAt(vec3 world) {
    return Saturate((distance(world, eye.xyz) - eye.w - fogStart) * fogSlope);
}

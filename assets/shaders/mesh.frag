// Glossy toy plastic: a soft key light, a fill from sky and ground, a rim light, and the reflection of a photo studio.

in vec4 worldAndFog;
in vec3 worldNormal;
flat in vec4 albedoAndMetallic;
flat in vec4 emissionAndGloss;
out vec4 result;

struct Surface {
    vec3 albedo, emission;
    float metallic, gloss, opacity;
};

#if SHADOW_TAPS > 0
in vec3 shadowPoint;
uniform sampler2DShadow shadowMap;

float KeyShare() {
    float lit = 0.0;
    float depth = min(shadowPoint.z, 1.0);
    for (int tap = 0; tap < SHADOW_TAPS; ++tap) {
        float angle = float(tap) * 2.39996;
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(tap) + 0.5) / float(max(SHADOW_TAPS, 8)));
        lit += textureLod(shadowMap, vec3(shadowPoint.xy + offset * shadowReach, depth), 0.0);
    }
    float inside = step(max(abs(shadowPoint.x - 0.5), abs(shadowPoint.y - 0.5)), 0.5);
    return mix(1.0, lit / float(SHADOW_TAPS), inside * shadowStrength);
}
#else
float KeyShare() {
    return 1.0;
}
#endif

#if TEXTURED
in vec2 mapPoint;
uniform sampler2D baseMap;
uniform sampler2D emissionMap;

void ApplyMaps(inout Surface surface) {
    vec4 base = texture(baseMap, mapPoint);
    vec3 straight = base.rgb / max(base.a, 0.004);
    vec3 glow = texture(emissionMap, mapPoint).rgb;
    surface.albedo *= straight * straight;
    surface.emission *= glow * glow;
    surface.opacity = base.a;
}
#endif

#if BURNING
flat in float burn;

// Char creeps over the surface in blotches behind a line of embers, and leaves a few of them glowing.
void ApplyBurn(inout Surface surface, vec3 world) {
    vec3 waves = sin(world * 5.3 + sin(world.zxy * 7.1 + sin(world.yzx * 11.7)) * 1.3);
    float grain = 0.5 + (waves.x + waves.y + waves.z) / 6.5;
    float behind = burn * 1.25 - 0.05 - grain;
    float charred = smoothstep(-0.06, 0.03, behind);
    float embers = Saturate(1.0 - abs(behind - 0.03) * 11.0) + 0.12 * charred * Saturate(1.0 - abs(grain - 0.5) * 30.0);
    surface.albedo = mix(surface.albedo, vec3(0.03, 0.024, 0.034), charred);
    surface.gloss *= 1.0 - 0.8 * charred;
    surface.emission = surface.emission * (1.0 - charred) + vec3(3.2, 0.55, 0.05) * embers;
}
#endif

#if POINT_LIGHTS
vec3 PointLights(vec3 world, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - world;
        float squared = dot(toLight, toLight) + 1e-4;
        float falloff = Saturate(1.0 - squared * lightPlaces[i].w);
        light += lightColors[i].rgb * falloff * falloff * Saturate(dot(normal, toLight) * inversesqrt(squared) * 0.8 + 0.2);
    }
    return light;
}
#endif

vec3 Diffuse(Surface surface, vec3 world, vec3 normal, float keyShare) {
    float key = Saturate(dot(normal, toKey.xyz) * 0.82 + 0.18) * keyShare;
    // Walls darken where they meet the floor, which lies at height 0.
    float open = 0.62 + 0.38 * Saturate(abs(world.y) * 2.4 + max(normal.y, 0.0));
    vec3 fill = mix(ground.rgb, sky.rgb, normal.y * 0.5 + 0.5) * open;
    // Light that has bounced inside the plastic keeps the shaded side colourful.
    vec3 light = keyColor.rgb * key + fill + surface.albedo * 0.14 * (1.0 - key) * open;
#if POINT_LIGHTS
    light += PointLights(world, normal);
#endif
    return surface.albedo * light * (1.0 - 0.45 * surface.metallic);
}

vec3 Shine(Surface surface, vec3 normal, vec3 toEye, float facing, float keyShare) {
    vec3 mirrored = 2.0 * dot(normal, toEye) * normal - toEye;
    float gloss = surface.gloss;
    float blur = 1.02 - gloss;
    float grazing = (1.0 - facing) * (1.0 - facing);
    grazing *= grazing;

    float spread = (1.0 - dot(mirrored, toKey.xyz)) / (blur * blur * 0.5);
    float highlight = keyShare / (1.0 + spread * spread);
    float softbox = smoothstep(0.9 - 0.35 * blur, 0.95, dot(mirrored, toSoftbox.xyz));
    vec3 studio = mix(ground.rgb * 0.5, sky.rgb * 2.2, smoothstep(-0.15 - blur, 0.15 + blur, mirrored.y));
    studio += surroundings.rgb * (1.0 - abs(mirrored.y)) * 2.0;

    vec3 tint = mix(vec3(1.0), surface.albedo * 1.3 + 0.12, surface.metallic);
    float mirror = mix(gloss * (0.02 + 0.3 * grazing), 0.6, surface.metallic);
    vec3 lamps = (keyColor.rgb * highlight * 0.7 + softbox * 0.36) * (gloss * gloss + surface.metallic * 0.6);
    float rim = (1.0 - smoothstep(0.15, 0.72, facing)) * Saturate(dot(normal, toRim.xyz));
    return tint * (studio * mirror + lamps) + rimColor.rgb * rim * (0.35 + 0.6 * surface.albedo);
}

// Bends lit colours towards white instead of clipping them, so that only emission passes 1 and blooms.
vec3 Shoulder(vec3 light) {
    vec3 over = max(light - 0.8, 0.0);
    return light - over + over * 0.22 / (over + 0.22);
}

#if EFFECT
flat in vec4 edge;
flat in vec3 effect;
uniform int blend;
const int kOpaque = 0, kGlass = 2, kAdditive = 3, kMultiply = 4;

vec4 Blended(Surface surface, vec3 lit, vec3 shine, float facing) {
    float rim = effect.z > 0.0 ? smoothstep(1.0 - effect.z, 1.0 - effect.z * 0.25, 1.0 - facing * facing) : 0.0;
    vec3 body = sqrt(mix(lit, surface.albedo, effect.y) + surface.emission);
    vec3 color = mix(mix(body, sqrt(edge.rgb), rim), fogColor.rgb, worldAndFog.w);
    float opacity = blend == kOpaque ? 1.0 : mix(effect.x, edge.a, rim) * surface.opacity;

    if (blend == kMultiply) return vec4(mix(vec3(1.0), color, opacity), 1.0);
    if (blend == kAdditive) return vec4(color * opacity * (1.0 - worldAndFog.w) * outputScale, 0.0);
    vec3 sparkle = blend == kGlass ? shine * (1.0 - opacity) : vec3(0.0);
    return vec4((color * opacity + sparkle) * outputScale, opacity);
}
#endif

void main() {
    vec3 world = worldAndFog.xyz;
    Surface surface = Surface(albedoAndMetallic.rgb, emissionAndGloss.rgb, albedoAndMetallic.w, emissionAndGloss.w, 1.0);
#if TEXTURED
    ApplyMaps(surface);
#endif
#if BURNING
    ApplyBurn(surface, world);
#endif

    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 toEye = normalize(eye.xyz - world);
    float facing = Saturate(dot(normal, toEye));
    float keyShare = KeyShare();
    vec3 shine = Shine(surface, normal, toEye, facing, keyShare);
    vec3 lit = Shoulder(Diffuse(surface, world, normal, keyShare) + shine);

#if EFFECT
    result = Blended(surface, lit, shine, facing);
#else
    result = vec4(mix(sqrt(lit + surface.emission), fogColor.rgb, worldAndFog.w) * outputScale, 1.0);
#endif
}

/*
 * Draws one I420 frame as a textured quad inside Qt Quick's own render pass. The node holds the
 * geometry and a material; the material holds the frame and a texture for each of its three
 * planes. While the item synchronises, swapFrame puts a new frame in and layout then fits the quad
 * to it, so layout has to come second. At draw time the shader's updateState calls the material's
 * bind, which uploads a frame that has not been uploaded yet and binds the textures. Redraws
 * without a new frame cost only the binding.
 */
#include "videonode.h"

#include "videoframe.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGMaterial>

#include <utility>

using media::VideoFrame;

namespace {

// ITU-R BT.601, video-range luminance (16 to 235).
const char *const vertexShader =
    "uniform highp mat4 qt_Matrix;\n"
    "attribute highp vec4 aPosition;\n"
    "attribute highp vec2 aTextureCoord;\n"
    "varying highp vec2 vTextureCoord;\n"
    "void main() {\n"
    "    gl_Position = qt_Matrix * aPosition;\n"
    "    vTextureCoord = aTextureCoord;\n"
    "}\n";

// Worked through for luminance: byte 16 reads as 0.0627 and gives about 0, byte 235 reads as
// 0.9216 and gives 1.1643 * 0.8591, about 1. Opacity multiplies all four components because the
// scene graph blends with premultiplied alpha.
const char *const fragmentShader =
    "uniform sampler2D Ytex;\n"
    "uniform sampler2D Utex;\n"
    "uniform sampler2D Vtex;\n"
    "uniform lowp float qt_Opacity;\n"
    "varying highp vec2 vTextureCoord;\n"
    "void main() {\n"
    "    highp float y = 1.1643 * (texture2D(Ytex, vTextureCoord).r - 0.0625);\n"
    "    highp float u = texture2D(Utex, vTextureCoord).r - 0.5;\n"
    "    highp float v = texture2D(Vtex, vTextureCoord).r - 0.5;\n"
    "    gl_FragColor = qt_Opacity * vec4(y + 1.5958 * v, y - 0.39173 * u - 0.81290 * v, y + 2.017 * u, 1.0);\n"
    "}\n";

} // namespace

// The frame and its three plane textures; uploads a frame once, when it is
// first drawn.
class VideoMaterial : public QSGMaterial
{
public:
    VideoMaterial() = default;
    ~VideoMaterial() override;

    // The address of the static is the identity: the scene graph shares one shader among materials
    // that return the same pointer.
    QSGMaterialType *type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader *createShader() const override;

    // Exchanges pointers only; the frame held before goes back to the caller through the same
    // argument. A null coming in leaves nothing to upload.
    void swapFrame(VideoFrame **frame)
    {
        std::swap(m_frame, *frame);
        m_fresh = m_frame != nullptr;
    }
    const VideoFrame *frame() const { return m_frame; }
    // Binds the planes to texture units 0 to 2, uploading a fresh frame first.
    void bind(QOpenGLFunctions *gl);

private:
    void setupTextures(QOpenGLFunctions *gl, int width, int height);
    void upload(QOpenGLFunctions *gl);

    // Owned while held here, and released by the destructor.
    VideoFrame *m_frame = nullptr;
    bool        m_fresh = false;
    // Zero in the first entry means that no textures have been generated yet.
    GLuint      m_textures[3] = {0, 0, 0};
    // No frame has a width of -1, so the first upload is sure to allocate storage.
    int         m_textureWidth = -1;
    int         m_textureHeight = -1;
};

namespace {

class VideoMaterialShader : public QSGMaterialShader
{
public:
    const char *vertexShader() const override { return ::vertexShader; }
    const char *fragmentShader() const override { return ::fragmentShader; }
    char const *const *attributeNames() const override
    {
        // The order has to match the geometry's attributes, position first and texture coordinate
        // second; the null ends the list.
        static const char *const names[] = {"aPosition", "aTextureCoord", nullptr};
        return names;
    }

    // One shader serves all video materials, so what belongs to a single material is bound here at
    // each change. The cast holds because only VideoMaterial creates this shader.
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *) override
    {
        if (state.isMatrixDirty())
            program()->setUniformValue(m_matrix, state.combinedMatrix());
        if (state.isOpacityDirty())
            program()->setUniformValue(m_opacity, state.opacity());
        // The samplers name texture units, not textures; 0 to 2 are the units that bind fills with
        // Y, U and V.
        program()->setUniformValue(m_planes[0], 0);
        program()->setUniformValue(m_planes[1], 1);
        program()->setUniformValue(m_planes[2], 2);
        static_cast<VideoMaterial *>(newMaterial)->bind(state.context()->functions());
    }

protected:
    void initialize() override
    {
        m_matrix = program()->uniformLocation("qt_Matrix");
        m_opacity = program()->uniformLocation("qt_Opacity");
        m_planes[0] = program()->uniformLocation("Ytex");
        m_planes[1] = program()->uniformLocation("Utex");
        m_planes[2] = program()->uniformLocation("Vtex");
    }

private:
    int m_matrix = -1;
    int m_opacity = -1;
    int m_planes[3] = {-1, -1, -1};
};

} // namespace

VideoMaterial::~VideoMaterial()
{
    if (m_frame)
        m_frame->release();
    // Only the context that made them can free them; without it they end with it.
    if (m_textures[0] && QOpenGLContext::currentContext())
        QOpenGLContext::currentContext()->functions()->glDeleteTextures(3, m_textures);
}

QSGMaterialShader *VideoMaterial::createShader() const
{
    return new VideoMaterialShader;
}

// Allocates storage for a new frame size; the texture names are generated once and kept through
// later size changes. Needs the scene graph's context to be current.
void VideoMaterial::setupTextures(QOpenGLFunctions *gl, int width, int height)
{
    if (!m_textures[0])
        gl->glGenTextures(3, m_textures);
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane == 0 ? width : VideoFrame::chromaWidth(width);
        const int h = plane == 0 ? height : VideoFrame::chromaHeight(height);
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        gl->glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The null pointer reserves storage without filling it; upload writes the pixels straight
        // after. Luminance is one byte per texel, which the shader reads as .r.
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    }
    m_textureWidth = width;
    m_textureHeight = height;
}

void VideoMaterial::upload(QOpenGLFunctions *gl)
{
    if (m_frame->width() != m_textureWidth || m_frame->height() != m_textureHeight)
        setupTextures(gl, m_frame->width(), m_frame->height());
    // Odd widths and chroma rows are not multiples of four bytes.
    GLint unpackAlignment = 4;
    // Saved and put back at the end, since the scene graph uploads its own textures in the same
    // context.
    gl->glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int plane = 0; plane < 3; ++plane) {
        const int w = m_frame->planeWidth(plane);
        const int h = m_frame->planeHeight(plane);
        const uchar *source = m_frame->buffer(plane);
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        gl->glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        // Rows without padding go up in a single call.
        if (m_frame->stride(plane) == w) {
            gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_LUMINANCE, GL_UNSIGNED_BYTE, source);
            continue;
        }
        // Padded rows go up one by one, as OpenGL ES 2 cannot be told a row length. With a width
        // of 638 and a stride of 640, the step to the next row skips two bytes.
        for (int row = 0; row < h; ++row, source += m_frame->stride(plane))
            gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, w, 1, GL_LUMINANCE, GL_UNSIGNED_BYTE, source);
    }
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
}

void VideoMaterial::bind(QOpenGLFunctions *gl)
{
    if (!m_frame)
        return;
    // Clears the mark as it reads it, so a frame is uploaded once however often the window is
    // redrawn.
    if (std::exchange(m_fresh, false))
        upload(gl);
    // Counts down so that unit 0 is the active one at the end.
    for (int plane = 2; plane >= 0; --plane) {
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        gl->glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
    }
    // The scene graph binds its own textures on the unit it finds active.
}

VideoNode::VideoNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4)
    , m_material(new VideoMaterial)
{
    // The geometry is a member and ends with the node, so OwnsGeometry must stay unset; the
    // material comes from new and is deleted through OwnsMaterial.
    setGeometry(&m_geometry);
    setMaterial(m_material);
    setFlag(OwnsMaterial);
}

void VideoNode::swapFrame(VideoFrame **frame)
{
    m_material->swapFrame(frame);
    // Without this the renderer would not know that the picture changed.
    markDirty(DirtyMaterial);
}

bool VideoNode::hasFrame() const
{
    return m_material->frame() != nullptr;
}

void VideoNode::layout(const QSizeF &size, int rotation, bool mirrored)
{
    const VideoFrame *frame = m_material->frame();
    if (!frame)
        return;
    const QSize frameSize(frame->width(), frame->height());
    // Compared with the rotation as passed in, before it is normalised, and stored the same way
    // below. An unchanged layout returns without marking the geometry dirty.
    if (size == m_laidOutSize && frameSize == m_laidOutFrame && rotation == m_laidOutRotation
        && mirrored == m_laidOutMirrored)
        return;
    m_laidOutSize = size;
    m_laidOutFrame = frameSize;
    m_laidOutRotation = rotation;
    m_laidOutMirrored = mirrored;
    // The remainder keeps the sign in C++: -90 stays -90 and becomes 270 below, while 450 becomes
    // 90.
    rotation %= 360;
    if (rotation < 0)
        rotation += 360;
    const int turns = rotation / 90;
    const bool sideways = turns % 2 == 1;
    // A quarter turn swaps the sides, so the crop is worked out on the frame as it will be seen.
    const double frameWidth = sideways ? frame->height() : frame->width();
    const double frameHeight = sideways ? frame->width() : frame->height();

    // The part of the turned frame that fills the item, centred: the rest of
    // the longer side is cut off.
    double x0 = 0.0, x1 = 1.0, y0 = 0.0, y1 = 1.0;
    // An item without area would divide by zero; it keeps the whole frame instead.
    if (size.width() > 0 && size.height() > 0) {
        const double itemAspect = size.height() / size.width();
        const double frameAspect = frameHeight / frameWidth;
        // For a square item, a 360x640 frame has the aspect 1.778 against 1, so y runs from
        // 0.21875 to 0.78125. A 640x360 frame takes the other branch and gets the same range in x.
        // Equal aspects give 0 to 1.
        if (frameAspect > itemAspect) {
            y0 = (1.0 - itemAspect / frameAspect) / 2.0;
            y1 = 1.0 - y0;
        } else {
            x0 = (1.0 - frameAspect / itemAspect) / 2.0;
            x1 = 1.0 - x0;
        }
    }

    // A point of the item as a point of the frame's textures: mirrored in the
    // item, then turned back.
    const auto textureAt = [mirrored, turns](double x, double y) {
        if (mirrored)
            x = 1.0 - x;
        // For one clockwise turn, the item's top left (0, 0) reads the texture at (0, 1), the
        // frame's bottom left corner.
        switch (turns) {
        case 1: return QPointF(y, 1.0 - x);
        case 2: return QPointF(1.0 - x, 1.0 - y);
        case 3: return QPointF(1.0 - y, x);
        default: return QPointF(x, y);
        }
    };
    // A strip: top left, bottom left, top right, bottom right.
    const QPointF corners[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    QSGGeometry::TexturedPoint2D *vertices = m_geometry.vertexDataAsTexturedPoint2D();
    for (int i = 0; i < 4; ++i) {
        const double cx = corners[i].x(), cy = corners[i].y();
        // The corner picks a point within the cropped range, while the vertex position below
        // covers the full item: cropping changes texture coordinates only.
        const QPointF texture = textureAt(x0 + cx * (x1 - x0), y0 + cy * (y1 - y0));
        vertices[i].set(float(cx * size.width()), float(cy * size.height()), float(texture.x()),
                        float(texture.y()));
    }
    markDirty(DirtyGeometry);
}
